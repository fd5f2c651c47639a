/*
 * Checks how the snail shell is shown and hidden. ShowSnailShell() activates the object and plays
 * its state, while HideSnailShell() starts a routine that waits for the animator's "Hide" state
 * before it deactivates the object. hideSnailShellCorou tells whether that routine is running. A
 * small controller built from JSON supplies the two states, so the waiting time can be worked out
 * in frames.
 */
#include "game/swing/body/player_animation.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "tests/support/game_scene.h"

namespace vs {
namespace {

using Json = nlohmann::json;

// The shell's controller as the role templates have it: "Show" and "Hide" states of 0.25 s.
std::shared_ptr<const eng::AnimatorController> ShellController() {
    // The single key holds the scale at 1, so the clip changes nothing to look at; just its length
    // matters to the checks.
    const Json clip = {{"length", 0.25}, {"loop", false},
                       {"tracks", {{{"path", ""}, {"property", "localScale.x"}, {"keys", {{{"time", 0}, {"value", 1}}}}}}}};
    const Json controller = {
        {"parameters", {{{"name", "Show"}, {"type", "trigger"}}, {{"name", "Hide"}, {"type", "trigger"}}}},
        {"states", {{{"name", "Show"}, {"clip", "Show"}}, {{"name", "Hide"}, {"clip", "Hide"}}}},
        {"transitions", {{{"from", "AnyState"}, {"to", "Show"}, {"trigger", "Show"}},
                         {{"from", "AnyState"}, {"to", "Hide"}, {"trigger", "Hide"}}}}};
    // Both states get the same clip, each under its own name.
    return eng::AnimatorController::FromJson(controller, "Shell", [&clip](std::string_view name) {
        return eng::AnimationClip::FromJson(clip, std::string(name));
    });
}

class SnailShellTest : public ::testing::Test {
protected:
    SnailShellTest() {
        eng::GameObject& figure = game.scene.CreateObject("Figure");
        eng::GameObject& shell = game.scene.CreateObject("SnailShell", &figure.transform());
        eng::Animator& shellAnimator = shell.AddComponent<eng::Animator>();
        shellAnimator.SetController(ShellController());
        animation = &figure.AddComponent<PlayerAnimation>();
        animation->snailShell = &shell;
        animation->snailShellAnimator = &shellAnimator;
        // The shell starts out hidden, which the first check relies on.
        shell.SetActive(false);
        game.Frame();
    }
    bool ShellShown() const { return animation->snailShell->activeSelf(); }
    // Frames until the shell is gone, at most `limit`.
    int FramesUntilHidden(int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            game.Frame();
            if (!ShellShown()) return frame;
        }
        return -1;
    }

    testing::GameScene game;
    PlayerAnimation* animation = nullptr;
};

TEST_F(SnailShellTest, HidingAHiddenShellStartsNoRoutine) {
    animation->HideSnailShell();
    EXPECT_FALSE(animation->hideSnailShellCorou);
}

TEST_F(SnailShellTest, TheShellGoesOnceItsHideStateHasRunOneAndAHalfTimes) {
    animation->ShowSnailShell();
    EXPECT_TRUE(ShellShown());
    // The "Show" state runs far past 1.5 passes: the hide must not read its time.
    game.Frames(120);
    animation->HideSnailShell();
    EXPECT_TRUE(animation->hideSnailShellCorou);
    const int frames = FramesUntilHidden(120);
    // 1.5 x 0.25 s of the "Hide" state, counted from the frame the animator takes the trigger.
    EXPECT_GE(frames, 22);
    EXPECT_LE(frames, 25);
    EXPECT_FALSE(animation->hideSnailShellCorou);
}

TEST_F(SnailShellTest, ShowingItWhileItHidesCancelsTheHide) {
    animation->ShowSnailShell();
    game.Frames(3);
    animation->HideSnailShell();
    game.Frames(5);
    animation->ShowSnailShell();
    EXPECT_FALSE(animation->hideSnailShellCorou);
    // A full second is far more than the 0.375 s a hide needs, so a routine left running would
    // have removed the shell by now.
    game.Frames(60);
    EXPECT_TRUE(ShellShown());
    EXPECT_TRUE(animation->snailShellAnimator->GetCurrentStateInfo().IsName("Show"));
}

TEST_F(SnailShellTest, AShellWithoutAnimatorGoesAtOnce) {
    animation->ShowSnailShell();
    // With no state to wait for, the routine must not wait for one: the shell is gone after the
    // first frame.
    animation->snailShellAnimator = nullptr;
    animation->HideSnailShell();
    EXPECT_EQ(FramesUntilHidden(5), 1);
}

}  // namespace
}  // namespace vs
