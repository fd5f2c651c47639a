// Reading clips and controllers: values between keys, and what happens to broken files.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/anim_module.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/resources/resources.h"
#include "tests/resources/test_support.h"

namespace eng {
namespace {
using nlohmann::json;

// Parses the text and builds a clip directly, without Resources; the result is null when the
// document is rejected.
std::shared_ptr<AnimationClip> Clip(const char* text) {
    return AnimationClip::FromJson(json::parse(text), "Test/Clip");
}

// The keys are listed out of order on purpose, so the clip has to sort them. A key's interpolation
// governs the stretch after it: from 0 to 1 the value blends, giving 5 at 0.5, and from 1 it holds
// 10 until the key at 2.
TEST(AnimationClip, StepKeysHoldAndLinearKeysBlend) {
    const auto clip = Clip(R"({"tracks": [{"property": "localPosition.y", "keys": [
        {"time": 1, "value": 10, "interpolation": "step"}, {"time": 0, "value": 0}, {"time": 2, "value": 20}]}]})");
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->tracks().size(), 1u);
    EXPECT_FLOAT_EQ(clip->length(), 2.0f) << "the last key ends the clip";
    const AnimTrack& track = clip->tracks()[0];
    struct Case {
        float time, value;
    };
    // Times -1 and 3 lie outside the keys and take the first and last values.
    for (const Case c : {Case{-1, 0}, {0, 0}, {0.5f, 5}, {1, 10}, {1.5f, 10}, {1.99f, 10}, {2, 20}, {3, 20}}) {
        EXPECT_FLOAT_EQ(track.Evaluate(c.time).x, c.value) << "at " << c.time;
    }
}

// With length 1, time 2.25 is two full loops plus 0.25, while a clip that does not loop stays at
// its end.
TEST(AnimationClip, ClipTimeWrapsLoopsAndHoldsOthers) {
    const auto looping = Clip(R"({"length": 1, "loop": true})");
    const auto once = Clip(R"({"length": 1})");
    EXPECT_NEAR(looping->ClipTime(2.25f), 0.25f, 1e-6);
    EXPECT_FLOAT_EQ(once->ClipTime(2.25f), 1.0f);
}

// Colours may be hex strings or arrays, even within one track. Halfway, red falls and blue rises
// to 0.5, and alpha is the mean of 128/255 and 1, about 0.75.
TEST(AnimationClip, ColourAndActiveValues) {
    const auto clip = Clip(R"({"tracks": [
        {"property": "color", "keys": [{"time": 0, "value": "#ff000080"}, {"time": 1, "value": [0, 0, 1, 1]}]},
        {"path": "Flag", "property": "active", "keys": [{"time": 0, "value": false}, {"time": 0.5, "value": true}]}]})");
    ASSERT_EQ(clip->tracks().size(), 2u);
    const AnimValue mid = clip->tracks()[0].Evaluate(0.5f);
    EXPECT_NEAR(mid.x, 0.5f, 1e-3);
    EXPECT_NEAR(mid.z, 0.5f, 1e-3);
    EXPECT_NEAR(mid.w, (128 / 255.0f + 1) / 2, 1e-3);
    // Blending would give 0.98 here, so an exact 0 shows that the track switches.
    EXPECT_EQ(clip->tracks()[1].Evaluate(0.49f).x, 0.0f) << "active switches, never blends";
}

// A track survives while at least one of its keys is valid, and the clip itself survives even with
// no tracks left.
TEST(AnimationClip, BrokenTracksAndKeysAreLeftOutWithALine) {
    struct Case {
        const char* document;
        std::size_t tracks;
    };
    // In order: an unknown property, a key without a value, one bad key beside a good one, and a
    // colour track whose number and three-digit hex are both refused.
    const Case cases[] = {
        {R"({"tracks": [{"property": "localSize", "keys": [{"time": 0, "value": 1}]}]})", 0},
        {R"({"tracks": [{"property": "localRotation", "keys": [{"time": 0}]}]})", 0},
        {R"({"tracks": [{"property": "localRotation", "keys": [{"time": 0, "value": "big"}, {"time": 1, "value": 2}]}]})",
         1},
        {R"({"tracks": [{"property": "color", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": "#fff"}]}]})", 0},
    };
    for (const Case& c : cases) {
        resources_test::LogCapture log;
        const auto clip = Clip(c.document);
        ASSERT_TRUE(clip) << c.document;
        EXPECT_EQ(clip->tracks().size(), c.tracks) << c.document;
        // At least one line, since a lost key and the track lost with it may each be reported.
        EXPECT_GE(log.lines().size(), 1u) << c.document;
    }
    resources_test::LogCapture log;
    // A root that is not an object gives no clip at all.
    EXPECT_FALSE(Clip("[1, 2]"));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(AnimatorController, BrokenTransitionsAreLeftOutAndStatelessControllersRejected) {
    // The clip finder returns null throughout, which does not matter because these states name no
    // clips.
    const auto load = [](const char* text) {
        return AnimatorController::FromJson(json::parse(text), "Test/Controller",
                                            [](std::string_view) { return nullptr; });
    };
    struct Case {
        const char* transition;
        std::size_t kept;
    };
    // A transition needs a known target and a condition of the right kind. "AnyState" is accepted
    // as a source without being declared, a trigger cannot name a bool nor a bool condition a
    // trigger, and requiring a bool to be false counts as a condition.
    const Case cases[] = {
        {R"({"from": "A", "to": "B", "trigger": "Go"})", 1},
        {R"({"from": "AnyState", "to": "B", "trigger": "Go"})", 1},
        {R"({"from": "A", "to": "Nowhere", "trigger": "Go"})", 0},
        {R"({"from": "A", "to": "B"})", 0},
        {R"({"from": "A", "to": "B", "trigger": "Flag"})", 0},
        {R"({"from": "A", "to": "B", "bools": {"Go": true}})", 0},
        {R"({"from": "A", "to": "B", "bools": {"Flag": false}, "exitTime": 0.5})", 1},
    };
    for (const Case& c : cases) {
        resources_test::LogCapture log;
        const std::string document = std::string(R"({"parameters": [{"name": "Go", "type": "trigger"},
            {"name": "Flag", "type": "bool"}], "states": [{"name": "A"}, {"name": "B"}], "transitions": [)") +
                                     c.transition + "]}";
        const auto controller = load(document.c_str());
        ASSERT_TRUE(controller) << c.transition;
        EXPECT_EQ(controller->transitions().size(), c.kept) << c.transition;
        // kept is 0 or 1, so a dropped transition must log exactly one line and a kept one none.
        EXPECT_EQ(log.lines().size(), 1 - c.kept) << c.transition << "\n" << log.Text();
    }
    resources_test::LogCapture log;
    // Unlike a bad transition, an empty state list rejects the whole controller.
    EXPECT_FALSE(load(R"({"states": []})"));
    EXPECT_EQ(log.lines().size(), 1u);
}

// Goes through real files, so the loaders have to be registered before the controller is loaded;
// asset names leave out the ".json" ending.
TEST(AnimLoaders, ControllerFindsItsClipsThroughResources) {
    resources_test::TempFolder folder;
    folder.Write("Anim/Hero.json", R"({"states": [{"name": "Idle", "clip": "Anim/Idle"},
                                                  {"name": "Lost", "clip": "Anim/Missing"}]})");
    folder.Write("Anim/Idle.json", R"({"length": 2, "loop": true})");
    Resources resources({folder.path()});
    RegisterAnimLoaders(resources);
    resources_test::LogCapture log;
    const auto controller = resources.Load<AnimatorController>("Anim/Hero");
    ASSERT_TRUE(controller);
    // A length of 2 can only come from the clip file, as a state without a clip reports 1.
    EXPECT_FLOAT_EQ(controller->StateLength(controller->FindState("Idle")), 2.0f);
    EXPECT_EQ(controller->states()[1].clip, -1) << "a missing clip leaves an empty state";
    EXPECT_FLOAT_EQ(controller->StateLength(1), 1.0f);
    EXPECT_EQ(log.lines().size(), 1u) << log.Text();
}

}  // namespace
}  // namespace eng
