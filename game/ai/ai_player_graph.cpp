/*
 * Wires up an opponent's behaviour: parameters first, then states, then the edges between them,
 * and last the default state. The order matters, because an edge looks up its parameter in the
 * machine and points at a state that must already exist. In normal play the path runs from ready
 * to rope on start, to projectile on breakRope, to launching on launch and back to rope on
 * connecting.
 */
#include "game/ai/ai_player_graph.h"

#include "game/ai/ai_player_state_machine.h"
#include "game/ai/ai_player_states.h"
#include "game/ai/ai_player_transition.h"

namespace vs {
namespace {

constexpr const char* kTag = "Default";

// Makes an edge that depends on one toggle. The lookup result is dereferenced unchecked, so the
// toggle must already be registered under this name and as a ToggleParameter.
template <class Edge>
std::unique_ptr<ITransition> Toggled(const char* name, IState& to, AIPlayerStateMachine& machine, const char* toggle,
                                     int weight = 0) {
    Conditions conditions;
    conditions.push_back(std::make_unique<ToggleCondition>(*machine.FindParameter<ToggleParameter>(toggle)));
    return std::make_unique<Edge>(name, &to, std::move(conditions), weight);
}

// The same for a bool parameter, with the value to wait for. One flag can thus serve two edges:
// sprint leads into SprintState when true and out of it when false.
template <class Edge>
std::unique_ptr<ITransition> Level(const char* name, IState& to, AIPlayerStateMachine& machine, const char* flag,
                                   bool value) {
    Conditions conditions;
    conditions.push_back(std::make_unique<BoolCondition>(value, *machine.FindParameter<BoolParameter>(flag)));
    return std::make_unique<Edge>(name, &to, std::move(conditions), 0);
}

// Transitions own their edges through unique_ptr, which cannot be moved out of a braced list, so
// the edge is pushed in by hand.
Transitions Out(std::unique_ptr<ITransition> edge) {
    Transitions out;
    out.push_back(std::move(edge));
    return out;
}

}  // namespace

void BuildAIPlayerGraph(AIPlayerStateMachine& machine) {
    using namespace AIParameter;
    for (const char* toggle : {beHit, start, death}) machine.AddParameter(toggle, ToggleParameter(false));
    machine.AddParameter(sprint, BoolParameter(false));
    for (const char* toggle : {launch, beHitEnd, breakRope, connecting}) {
        machine.AddParameter(toggle, ToggleParameter(false));
    }

    // All states are made before any gets its edges, since the graph has loops: projectile leads
    // to launching, and launching leads back to projectile. AddState gives each an empty tag and
    // no edges until Init below replaces both.
    auto& ready = machine.AddState<ReadyState>("ReadyState");
    auto& rope = machine.AddState<RopeState>("RopeState");
    auto& launching = machine.AddState<LaunchState>("LaunchState");
    auto& projectile = machine.AddState<ProjectileState>("ProjectileState");
    auto& sprinting = machine.AddState<SprintState>("SprintState");
    auto& beHitState = machine.AddState<BeHitState>("BeHitState");
    auto& dead = machine.AddState<DeathState>("DeathState");

    // Death outweighs a hit; a hit comes before a sprint of the same weight.
    machine.AddAnyStateTransition(Toggled<ToDeath>("AnyToDeath", dead, machine, death, 1));
    machine.AddAnyStateTransition(Toggled<ToBeHit>("AnyToBeHit", beHitState, machine, beHit));
    machine.AddAnyStateTransition(Level<ToSprint>("AnyToSprint", sprinting, machine, sprint, true));

    ready.Init(&machine, kTag, ready.name(), Out(Toggled<ToRope>("ReadyToRope", rope, machine, start)));
    rope.Init(&machine, kTag, rope.name(),
              Out(Toggled<ToProjectile>("RopeToProjectile", projectile, machine, breakRope)));
    projectile.Init(&machine, kTag, projectile.name(),
                    Out(Toggled<ToLaunch>("ProjectileToLaunch", launching, machine, launch)));
    // A rope broken while its head still flies (a wall) sends the opponent back to its search
    // instead of leaving it waiting for a connection that never comes.
    Transitions fromLaunch = Out(Toggled<ToRope>("LaunchToRope", rope, machine, connecting));
    // Without this second edge, only connecting or an any-state transition could lead out of
    // LaunchState.
    fromLaunch.push_back(Toggled<ToProjectile>("LaunchToProjectile", projectile, machine, breakRope));
    launching.Init(&machine, kTag, launching.name(), std::move(fromLaunch));
    sprinting.Init(&machine, kTag, sprinting.name(),
                   Out(Level<ToProjectile>("SprintToProjectile", projectile, machine, sprint, false)));
    beHitState.Init(&machine, kTag, beHitState.name(),
                    Out(Toggled<ToProjectile>("BeHitToProjectile", projectile, machine, beHitEnd)));
    // Death has no edges of its own, so its CheckTransition does nothing.
    dead.Init(&machine, kTag, dead.name(), {});

    machine.SetDefaultState(&ready);
}

}  // namespace vs
