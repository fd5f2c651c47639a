// The state machine framework on a graph of probe states: which transition wins, what a check
// consumes, and the order of entry, update and exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ai/ai_player_state.h"
#include "game/ai/ai_player_state_machine.h"
#include "game/ai/ai_player_transition.h"

namespace vs {
namespace {

// Notes each hook in a journal as the hook's word plus the state's name, such as "enter Idle".
// Several states can share one journal, which is how the tests see the order of calls across
// states and not just within one.
class ProbeState final : public AIPlayerState {
public:
    explicit ProbeState(std::vector<std::string>* journal = nullptr) : journal_(journal) {}
    void OnEnter() override { Note("enter "); }
    void OnExit() override { Note("exit "); }
    void OnUpdate() override { Note("update "); }

private:
    void Note(const char* what) {
        if (journal_) journal_->push_back(what + name());
    }
    // Not owned. Null for a state whose hooks leave no trace.
    std::vector<std::string>* journal_;
};

class StateMachineTest : public ::testing::Test {
protected:
    ProbeState& State(const char* name) { return machine.AddState<ProbeState>(name); }
    // A probe state that notes its hooks in the journal.
    ProbeState& Watched(const char* name) { return machine.AddState<ProbeState>(name, &journal); }
    ToggleParameter& Toggle(const char* name) { return machine.AddParameter(name, ToggleParameter(false)); }
    // Builds a transition with one condition per toggle, kept in the order given. That order
    // matters, because a check reads the conditions from the front and stops at the first that
    // fails. An empty toggle list gives an empty condition list, which passes at every check.
    static std::unique_ptr<ITransition> Edge(IState& to, std::vector<ToggleParameter*> toggles, int weight = 0) {
        Conditions conditions;
        for (ToggleParameter* toggle : toggles) conditions.push_back(std::make_unique<ToggleCondition>(*toggle));
        return std::make_unique<ToRope>("edge", &to, std::move(conditions), weight);
    }

    AIPlayerStateMachine machine;
    std::vector<std::string> journal;
};

// The light edge is added first, so Light would win if only the order counted; weight 1 beats
// weight 0. Every any-state transition is evaluated before the winner is chosen, and evaluating a
// toggle condition clears it, so the loser's trigger is lost rather than kept for the next check.
TEST_F(StateMachineTest, TheHeavierOfTwoPassingAnyStateTransitionsWinsAndBothTogglesAreConsumed) {
    auto& light = State("Light");
    auto& heavy = State("Heavy");
    auto& a = Toggle("a");
    auto& b = Toggle("b");
    machine.AddAnyStateTransition(Edge(light, {&a}, 0));
    machine.AddAnyStateTransition(Edge(heavy, {&b}, 1));
    a.SetValue(true);
    b.SetValue(true);
    machine.CheckAnyStateTransition();
    EXPECT_EQ(machine.currentState(), &heavy);
    // isSet looks at a toggle without clearing it, unlike value, so these expectations don't
    // disturb what they measure.
    EXPECT_FALSE(a.isSet()) << "the losing transition's toggle is consumed too";
    EXPECT_FALSE(b.isSet());
}

// With weights level, a later transition must not replace an earlier one, so the comparison that
// picks the winner has to be strict. Here both weights are 0 and the edge to First was added
// first.
TEST_F(StateMachineTest, AmongEqualWeightsTheEarliestWins) {
    auto& first = State("First");
    auto& second = State("Second");
    auto& a = Toggle("a");
    auto& b = Toggle("b");
    machine.AddAnyStateTransition(Edge(first, {&a}, 0));
    machine.AddAnyStateTransition(Edge(second, {&b}, 0));
    a.SetValue(true);
    b.SetValue(true);
    machine.CheckAnyStateTransition();
    EXPECT_EQ(machine.currentState(), &first);
}

// Conditions are read in order and reading stops at the first failure. In the first check "first"
// is unset, so "later" is never read and stays set. It waits there until the second check, where
// both pass. Putting the toggles the other way round would consume "later" in the failing check.
TEST_F(StateMachineTest, AFailingFirstConditionLeavesTheLaterTogglesSet) {
    auto& to = State("To");
    auto& first = Toggle("first");
    auto& later = Toggle("later");
    machine.AddAnyStateTransition(Edge(to, {&first, &later}));
    later.SetValue(true);
    machine.CheckAnyStateTransition();
    EXPECT_EQ(machine.currentState(), nullptr);
    EXPECT_TRUE(later.isSet());
    first.SetValue(true);
    machine.CheckAnyStateTransition();
    EXPECT_EQ(machine.currentState(), &to) << "the pending toggle fires once the first one comes";
}

// A missing list and an empty list are opposites: nullopt blocks the transition for good, while an
// empty list has nothing that can fail and so passes.
TEST_F(StateMachineTest, ATransitionWithoutAConditionListNeverPassesAnEmptyListAlwaysDoes) {
    auto& to = State("To");
    ToRope unguarded("unguarded", &to, std::nullopt, 0);
    ToRope free("free", &to, Conditions{}, 0);
    EXPECT_FALSE(unguarded.OnCheck());
    EXPECT_TRUE(free.OnCheck());
    // The braces arrive as an empty list, not as a missing one, so the blocked transition opens.
    unguarded.SetConditions({});
    EXPECT_TRUE(unguarded.OnCheck());
}

// A setter acts only if the name exists and the parameter is of the setter's own kind; otherwise
// the call is silently dropped, with no conversion between int and float. Each of the first four
// calls uses a real name with the wrong setter.
TEST_F(StateMachineTest, SettingAnUnknownNameOrAnotherKindChangesNothing) {
    auto& toggle = Toggle("toggle");
    auto& flag = machine.AddParameter("flag", BoolParameter(false));
    auto& count = machine.AddParameter("count", IntParameter(4));
    auto& level = machine.AddParameter("level", FloatParameter(0.5f));
    machine.SetBoolParameter("toggle", true);
    machine.SetToggleParameter("flag", true);
    machine.SetIntParameter("level", 9);
    machine.SetFloatParameter("count", 9);
    machine.SetToggleParameter("nothing", true);
    EXPECT_FALSE(toggle.isSet());
    EXPECT_FALSE(flag.value());
    EXPECT_EQ(count.value(), 4);
    EXPECT_EQ(level.value(), 0.5f);
    // The same setters with matching names do work, so the calls above were refused for their kind
    // and not because the setters do nothing.
    machine.SetIntParameter("count", 7);
    machine.SetToggleParameter("toggle", true);
    EXPECT_EQ(count.value(), 7);
    EXPECT_TRUE(toggle.isSet());
}

TEST(ToggleParameterTest, AReadConsumesTheToggle) {
    ToggleParameter toggle;
    toggle.SetValue(true);
    EXPECT_TRUE(toggle.value());
    EXPECT_FALSE(toggle.value());
}

// The parameter is 2 throughout and the comparison reads target first: Greater with target 3
// passes because 3 > 2. Swapping the operands would invert the sense of each ordered condition.
TEST(ConditionTest, FloatAndIntComparisonsPutTheTargetFirst) {
    FloatParameter f(2);
    IntParameter i(2);
    struct Case {
        float target;
        FloatConditionType type;
        bool passes;
    };
    // For floats, Less is the exact opposite of Greater and so includes equality: target 2 against
    // 2 passes.
    for (const Case& c : {Case{3, FloatConditionType::Greater, true}, Case{2, FloatConditionType::Greater, false},
                          Case{2, FloatConditionType::Less, true}, Case{1, FloatConditionType::Less, true},
                          Case{3, FloatConditionType::Less, false}}) {
        EXPECT_EQ(FloatCondition(c.target, f, c.type).Check(), c.passes) << c.target << " " << int(c.type);
    }
    struct IntCase {
        int target;
        IntConditionType type;
        bool passes;
    };
    // For ints, Less is strict: target 2 against 2 fails, since equality has a condition type of
    // its own.
    for (const IntCase& c :
         {IntCase{3, IntConditionType::Greater, true}, IntCase{2, IntConditionType::Greater, false},
          IntCase{1, IntConditionType::Less, true}, IntCase{2, IntConditionType::Less, false},
          IntCase{2, IntConditionType::Equal, true}, IntCase{3, IntConditionType::Equal, false},
          IntCase{3, IntConditionType::NotEqual, true}, IntCase{2, IntConditionType::NotEqual, false}}) {
        EXPECT_EQ(IntCondition(c.target, i, c.type).Check(), c.passes) << c.target << " " << int(c.type);
    }
}

// Update checks the any-state transitions before it updates the current state. Hit is therefore
// entered and updated in one call, and Idle gets no update in that frame.
TEST_F(StateMachineTest, AStateEnteredFromAnyStateIsUpdatedInTheSameFrameAndReenteringExitsFirst) {
    auto& idle = Watched("Idle");
    auto& hit = Watched("Hit");
    auto& go = Toggle("go");
    machine.AddAnyStateTransition(Edge(hit, {&go}));
    machine.SetCurrentState(&idle);
    go.SetValue(true);
    machine.Update();
    // Setting the state that is already current is not skipped: it leaves and enters again, which
    // restarts it.
    machine.SetCurrentState(&hit);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Idle", "exit Idle", "enter Hit", "update Hit", "exit Hit",
                                                 "enter Hit"}));
}

// A state's own transitions come after its update, so From still gets its update in the frame it
// is left, and To must wait for the next Update to get its first.
TEST_F(StateMachineTest, AStatesOwnTransitionIsCheckedAfterItsUpdate) {
    auto& from = Watched("From");
    auto& to = Watched("To");
    auto& go = Toggle("go");
    Transitions out;
    out.push_back(Edge(to, {&go}));
    // Init hands the state its machine and its outgoing transitions. The list is moved because it
    // holds unique pointers.
    from.Init(&machine, "Default", "From", std::move(out));
    machine.SetCurrentState(&from);
    go.SetValue(true);
    machine.Update();
    EXPECT_EQ(machine.currentState(), &to);
    EXPECT_EQ(journal, (std::vector<std::string>{"enter From", "update From", "exit From", "enter To"}));
}

// Reset is not an ordinary change of state: Away gets no exit call, so a state can't rely on
// OnExit for cleanup that a reset needs. Parameters return to the values they were added with,
// here count from 8 to 3.
TEST_F(StateMachineTest, ResetEntersTheDefaultWithoutLeavingTheCurrentAndRestoresParameters) {
    auto& home = Watched("Home");
    auto& away = Watched("Away");
    auto& go = Toggle("go");
    auto& count = machine.AddParameter("count", IntParameter(3));
    machine.SetDefaultState(&home);
    machine.SetCurrentState(&away);
    go.SetValue(true);
    count.SetValue(8);
    // Drops the "enter Away" note, so that the journal holds only what the reset does.
    journal.clear();
    machine.ResetStateMachine();
    EXPECT_EQ(machine.currentState(), &home);
    EXPECT_EQ(journal, std::vector<std::string>{"enter Home"});
    EXPECT_FALSE(go.isSet());
    EXPECT_EQ(count.value(), 3);
}

}  // namespace
}  // namespace vs
