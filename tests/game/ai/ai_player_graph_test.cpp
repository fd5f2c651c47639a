// The opponent's behaviour graph driven by a scripted sequence of parameter changes, one frame
// each, on a machine without an opponent (its states then only decide, they move nothing).
#include "game/ai/ai_player_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/ai/ai_player_state_machine.h"
#include "tests/support/log_capture.h"

namespace vs {
namespace {

// Gives each test a freshly built graph standing in its default state, which is Ready. No frame
// loop runs here: a transition happens when the test calls Update.
class AIPlayerGraphTest : public ::testing::Test {
protected:
    void SetUp() override {
        BuildAIPlayerGraph(machine);
        machine.SetCurrentState(machine.defaultState());
    }
    // Falls back to a word when there is no state, so that a comparison fails with a readable
    // message instead of dereferencing null.
    std::string Current() const { return machine.currentState() ? machine.currentState()->name() : "none"; }

    AIPlayerStateMachine machine;
};

TEST_F(AIPlayerGraphTest, ALifeFromTheStartRopeThroughAHitAndASprintToTheGround) {
    struct Step {
        const char* toggle;  // null: the sprint flag is set to the value below instead (off: nothing new)
        bool sprint;
        const char* expected;
    };
    const Step script[] = {
        {"connecting", false, "ReadyState"},  // not looked at in Ready: stays pending...
        {"start", false, "RopeState"},
        {"breakRope", false, "ProjectileState"},
        {"launch", false, "LaunchState"},
        {nullptr, false, "RopeState"},  // ...and ends the first launch, consumed
        {"breakRope", false, "ProjectileState"},
        {"launch", false, "LaunchState"},
        {nullptr, false, "LaunchState"},  // the head flies on until it connects
        {"connecting", false, "RopeState"},
        {"beHit", false, "BeHitState"},
        {"launch", false, "BeHitState"},  // a hit cannot shoot
        {"beHitEnd", false, "ProjectileState"},
        {nullptr, true, "SprintState"},
        {nullptr, true, "SprintState"},
        {nullptr, false, "ProjectileState"},
        {"death", false, "DeathState"},
        {"start", false, "DeathState"},
    };
    // One change and one Update per row, so a row stands for one frame. Parameters are not reset
    // between rows: a toggle stays raised until a check consumes it, and the sprint flag holds its
    // value until a row sets it again.
    for (const Step& step : script) {
        if (step.toggle) {
            machine.SetToggleParameter(step.toggle, true);
        } else {
            machine.SetBoolParameter(AIParameter::sprint, step.sprint);
        }
        machine.Update();
        EXPECT_EQ(Current(), step.expected)
            << "step " << &step - script << ", after " << (step.toggle ? step.toggle : "sprint");
    }
}

TEST_F(AIPlayerGraphTest, DeathOutweighsAHitRaisedInTheSameFrameAndTheHitIsLost) {
    // Leaves Ready for the rope first, so that the hit and the death are raised on an opponent in
    // play.
    machine.SetToggleParameter(AIParameter::start, true);
    machine.Update();
    machine.SetToggleParameter(AIParameter::beHit, true);
    machine.SetToggleParameter(AIParameter::death, true);
    machine.Update();
    EXPECT_EQ(Current(), "DeathState");
    // A second check with nothing new raised. Unlike the connecting toggle in the script above,
    // which stays pending while no state looks at it, the hit was looked at together with the
    // death and is spent.
    machine.Update();
    EXPECT_EQ(Current(), "DeathState") << "the hit was consumed by the same check";
}

TEST_F(AIPlayerGraphTest, AHitOutranksASprintOfTheSameWeight) {
    // The sprint is raised first and still loses, so the order in which parameters are set does
    // not settle the tie.
    machine.SetBoolParameter(AIParameter::sprint, true);
    machine.SetToggleParameter(AIParameter::beHit, true);
    machine.Update();
    EXPECT_EQ(Current(), "BeHitState");
}

TEST_F(AIPlayerGraphTest, ASprintReentersItsStateEveryFrame) {
    // Created after SetUp has entered the default state, so the counts below cover just the three
    // updates.
    eng::test::LogCapture log;
    machine.diagnosticLog = true;
    machine.SetBoolParameter(AIParameter::sprint, true);
    machine.Update();
    machine.Update();
    machine.Update();
    const auto& lines = log.lines();
    // The first update leaves Ready and enters the sprint; the other two each leave the sprint and
    // enter it again. That makes three entries but only two exits.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "进入 Sprint State"), 3);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "退出 Sprint State"), 2);
    EXPECT_EQ(lines.front(), "退出 Ready State");
}

TEST_F(AIPlayerGraphTest, ARopeBrokenWhileItsHeadFliesLeadsBackToTheSearch) {
    // Walks from Ready through the rope and the search to a flying head, one transition per
    // update. The breakRope raised here is consumed on the way, so the test has to raise it again
    // afterwards.
    for (const char* toggle : {"start", "breakRope", "launch"}) {
        machine.SetToggleParameter(toggle, true);
        machine.Update();
    }
    ASSERT_EQ(Current(), "LaunchState");
    machine.SetToggleParameter(AIParameter::breakRope, true);
    machine.Update();
    EXPECT_EQ(Current(), "ProjectileState");
}

TEST_F(AIPlayerGraphTest, TheEightParametersStartFalse) {
    const char* names[] = {"beHit", "start", "death", "sprint", "launch", "beHitEnd", "breakRope", "connecting"};
    // Catches a parameter that is added to the graph but not to this list, which the loop over the
    // names would miss.
    EXPECT_EQ(machine.parameters().size(), std::size(names));
    for (const char* name : names) {
        const auto* toggle = machine.FindParameter<ToggleParameter>(name);
        const auto* flag = machine.FindParameter<BoolParameter>(name);
        // The lookup is by type as well as name, so a parameter is found by one of the two calls
        // and the other gives null. This check has to come before the next line, which
        // dereferences flag whenever toggle is null.
        ASSERT_TRUE(toggle || flag) << name;
        EXPECT_FALSE(toggle ? toggle->isSet() : flag->value()) << name;
    }
    EXPECT_NE(machine.FindParameter<BoolParameter>("sprint"), nullptr) << "the sprint is a level, not a toggle";
}

}  // namespace
}  // namespace vs
