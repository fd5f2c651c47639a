/*
 * Drives an Animator through a real scene in fixed steps of a sixtieth of a second and checks the
 * state it reports and the pose it writes to a child object. The fixture holds a set of small
 * clips, and one shared controller links them by triggers, a bool, an exit time and a timed blend.
 * Each test builds its animator, changes parameters, runs a number of frames and compares the
 * result with values worked out from the key times. Clips must be in the map before the controller
 * that names them is built.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/property_bindings.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/runtime/frame_phases.h"
#include "tests/resources/test_support.h"

namespace eng {
namespace {

constexpr float kFrame = 1.0f / 60;

// Stands in for a renderer: anything with a public colour.
struct Tinted : Behaviour {
    Color color = Color::White();
};

// Each transition shows one kind of rule: a trigger, a trigger from any state, an exit time, a
// bool and a blend over 0.5 s. Run reuses the Walk clip at twice the speed, so a test can tell the
// state's speed from the animator's.
constexpr const char* kController = R"({
  "parameters": [{"name": "Walk", "type": "trigger"}, {"name": "Hited", "type": "trigger"},
                 {"name": "Show", "type": "trigger"}, {"name": "Sprint", "type": "bool"},
                 {"name": "Slide", "type": "trigger"}],
  "defaultState": "Idle",
  "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Walk", "clip": "Walk"}, {"name": "Hit", "clip": "Hit"},
             {"name": "Show", "clip": "Show"}, {"name": "Run", "clip": "Walk", "speed": 2},
             {"name": "Slide", "clip": "Slide"}],
  "transitions": [{"from": "Idle", "to": "Walk", "trigger": "Walk"},
                  {"from": "AnyState", "to": "Hit", "trigger": "Hited"},
                  {"from": "AnyState", "to": "Show", "trigger": "Show"},
                  {"from": "Show", "to": "Idle", "exitTime": 1},
                  {"from": "Walk", "to": "Run", "bools": {"Sprint": true}},
                  {"from": "Walk", "to": "Slide", "trigger": "Slide", "duration": 0.5}]
})";

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registers the colour of Tinted, so the Show clip's color.a track can reach it. The scene
        // gets only a pointer to the bindings, which therefore have to outlive it.
        bindings.AddColor<Tinted>();
        scene.Provide<PropertyBindings>(&bindings);
        AddClip("Idle", R"({"loop": true, "tracks": [{"path": "Body", "property": "localRotation",
            "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 10}, {"time": 1, "value": 0}]}]})");
        AddClip("Walk", R"({"loop": true, "tracks": [{"path": "Body", "property": "localPosition.x",
            "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}]}]})");
        AddClip("Hit", R"({"tracks": [{"path": "Body", "property": "localScale.y",
            "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 0.5}]}]})");
        AddClip("Show", R"({"tracks": [{"path": "Body", "property": "color.a",
            "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1}]}]})");
        AddClip("Slide", R"({"loop": true, "tracks": [{"path": "Body", "property": "localPosition.x",
            "keys": [{"time": 0, "value": 5}]}]})");
    }
    void AddClip(const std::string& name, const char* json) {
        // Replaces any clip of the same name, which lets a test swap the Idle clip before it
        // builds an animator.
        clips[name] = AnimationClip::FromJson(nlohmann::json::parse(json), name);
    }
    std::shared_ptr<AnimatorController> Controller(const char* json) {
        return AnimatorController::FromJson(nlohmann::json::parse(json), "Test/Controller",
                                            [this](std::string_view path) { return clips[std::string(path)]; });
    }
    // Points body and tint at the newest object. A test that makes two animators must keep its own
    // reference to the first body.
    Animator& MakeAnimator(const char* controllerJson = kController) {
        GameObject& root = scene.CreateObject("Ninja");
        body = &scene.CreateObject("Body", &root.transform());
        tint = &body->AddComponent<Tinted>();
        Animator& animator = root.AddComponent<Animator>();
        animator.SetController(Controller(controllerJson));
        return animator;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) RunFrame(scene, time, kFrame);
    }
    std::string State(const Animator& animator) const { return std::string(animator.GetCurrentStateInfo().name); }

    Time time;
    PropertyBindings bindings;
    // Members are built in this order and destroyed in reverse, so the scene finds time ready when
    // it is constructed and goes away before the bindings and time it refers to.
    Scene scene{time};
    std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
    GameObject* body = nullptr;
    Tinted* tint = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndPosesItsClip) {
    Animator& animator = MakeAnimator();
    // 15 frames are 0.25 s, halfway to the key at 0.5 s with value 10, hence 5 degrees.
    Frames(15);
    EXPECT_EQ(State(animator), "Idle");
    EXPECT_NEAR(body->transform().localRotation(), 5.0f, 0.01f);
}

TEST_F(AnimatorTest, AnyStateTriggerInterruptsAndIsConsumed) {
    Animator& animator = MakeAnimator();
    animator.SetTrigger("Walk");
    Frames(1);
    ASSERT_EQ(State(animator), "Walk");
    animator.SetTrigger("Hited");
    Frames(1);
    EXPECT_EQ(State(animator), "Hit");
    // The frame that took the transition left the clock of Hit at zero, so only these 12 frames
    // count: 0.2 s of a 0.5 s clip is 0.4. A trigger that stayed set would enter Hit again and put
    // the time back.
    Frames(12);
    EXPECT_EQ(State(animator), "Hit");
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 12 * kFrame / 0.5f, 1e-3)
        << "the consumed trigger does not restart the state";
}

TEST_F(AnimatorTest, ExitTimeLeavesAfterOnePass) {
    Animator& animator = MakeAnimator();
    animator.SetTrigger("Show");
    // One frame enters Show and 15 play it, so 0.25 s of the 0.5 s fade gives an alpha of 0.5.
    Frames(16);
    EXPECT_EQ(State(animator), "Show");
    EXPECT_NEAR(tint->color.a, 0.5f, 0.02f) << "colour reached through the bindings";
    // Now 29 frames have played, about 0.483 s, just short of the exit time of one full pass. The
    // two frames after that reach 31, about 0.517 s, and the state changes.
    Frames(14);
    EXPECT_EQ(State(animator), "Show");
    Frames(2);
    EXPECT_EQ(State(animator), "Idle");
}

// The game waits for normalizedTime >= 1.5 on a state that does not loop.
TEST_F(AnimatorTest, FinishedStateHoldsItsLastPoseWhileTimeRunsOn) {
    Animator& animator = MakeAnimator();
    animator.Play("Hit");
    // Play enters the state without using up a frame, unlike a trigger, so all 45 frames count:
    // 0.75 s over a 0.5 s clip is 1.5. The scale stays at the last key's 0.5.
    Frames(45);
    const AnimatorStateInfo info = animator.GetCurrentStateInfo();
    EXPECT_TRUE(info.IsName("Hit"));
    EXPECT_NEAR(info.normalizedTime, 1.5f, 1e-3);
    EXPECT_FLOAT_EQ(body->transform().localScale().y, 0.5f);
}

TEST_F(AnimatorTest, BoolsSpeedAndEnabledFlag) {
    Animator& animator = MakeAnimator();
    animator.SetTrigger("Walk");
    Frames(1);
    animator.SetBool("Sprint", true);
    EXPECT_TRUE(animator.GetBool("Sprint"));
    Frames(1);
    ASSERT_EQ(State(animator), "Run");
    // Half speed here cancels the double speed of Run, so 6 frames advance the clip by 0.1 s,
    // which is 0.2 of its 0.5 s length.
    animator.speed = 0.5f;
    Frames(6);
    EXPECT_NEAR(animator.GetCurrentStateInfo().normalizedTime, 6 * kFrame * 0.5f * 2 / 0.5f, 1e-3)
        << "animator speed times state speed";
    animator.SetEnabled(false);
    const float held = animator.GetCurrentStateInfo().normalizedTime;
    Frames(6);
    EXPECT_EQ(animator.GetCurrentStateInfo().normalizedTime, held);
}

TEST_F(AnimatorTest, TransitionDurationBlendsFromThePoseItLeft) {
    Animator& animator = MakeAnimator();
    animator.SetTrigger("Walk");
    Frames(15);  // x ≈ 0.47 into the walk
    // The blend's starting value is taken before the trigger. With about 0.47 here and 5 in Slide,
    // the halfway point is about 2.73.
    const float left = body->transform().localPosition().x;
    animator.SetTrigger("Slide");
    Frames(16);  // the frame it fires starts the 0.5 s blend at the old pose; 15 more are half of it
    EXPECT_EQ(State(animator), "Slide");
    EXPECT_NEAR(body->transform().localPosition().x, left + (5 - left) * 0.5f, 0.02f);
    // The blend has run past its 0.5 s by now, so nothing of the Walk pose may remain.
    Frames(30);
    EXPECT_FLOAT_EQ(body->transform().localPosition().x, 5.0f);
}

TEST_F(AnimatorTest, UnknownParametersAndStatesAreIgnoredWithOneLogLine) {
    Animator& animator = MakeAnimator();
    resources_test::LogCapture log;
    animator.SetTrigger("Nope");
    animator.SetTrigger("Sprint");  // a bool, not a trigger
    animator.SetBool("Nope", true);
    animator.Play("Nowhere");
    Frames(2);
    EXPECT_EQ(State(animator), "Idle");
    // All four calls above together may log only one line.
    EXPECT_EQ(log.lines().size(), 1u) << log.Text();
}

TEST_F(AnimatorTest, MissingChildIsSkippedWithOneLogLineForAllInstances) {
    AddClip("Idle", R"({"loop": true, "tracks": [
        {"path": "Tail", "property": "localRotation", "keys": [{"time": 0, "value": 30}]},
        {"path": "Body", "property": "localRotation", "keys": [{"time": 0, "value": 10}]}]})");
    // Capturing starts before the animators exist, so a line logged while they are being set up
    // counts as well. Both controllers take the same Idle clip from the map, and the missing Tail
    // must not stop its Body track.
    resources_test::LogCapture log;
    MakeAnimator();
    Transform& firstBody = body->transform();
    MakeAnimator();
    Frames(3);
    ASSERT_EQ(log.lines().size(), 1u) << log.Text();
    EXPECT_NE(log.lines()[0].find("Tail"), std::string::npos);
    EXPECT_FLOAT_EQ(firstBody.localRotation(), 10.0f);
    EXPECT_FLOAT_EQ(body->transform().localRotation(), 10.0f);
}

TEST_F(AnimatorTest, ColourTrackWithoutBindingsIsSkipped) {
    // This scene is never given PropertyBindings, but Body does exist under the root, so the
    // colour track fails only for want of a binding. Had it been applied, the first frame would
    // have pulled alpha close to 0 instead of leaving it at 1.
    Scene bare(time);
    GameObject& root = bare.CreateObject("Window");
    Tinted& panel = bare.CreateObject("Body", &root.transform()).AddComponent<Tinted>();
    Animator& animator = root.AddComponent<Animator>();
    animator.SetController(Controller(kController));
    animator.Play("Show");
    resources_test::LogCapture log;
    RunFrame(bare, time, kFrame);
    EXPECT_EQ(panel.color.a, 1.0f);
    EXPECT_EQ(log.lines().size(), 1u) << log.Text();
}

}  // namespace
}  // namespace eng
