#pragma once
// The behaviour graph of an opponent: its parameters, states and weighted transitions.
namespace vs {

class AIPlayerStateMachine;

// The parameters the controller and the states set, by name.
namespace AIParameter {
inline constexpr const char* beHit = "beHit";
inline constexpr const char* start = "start";
inline constexpr const char* death = "death";
inline constexpr const char* sprint = "sprint";
inline constexpr const char* launch = "launch";
inline constexpr const char* beHitEnd = "beHitEnd";
inline constexpr const char* breakRope = "breakRope";
inline constexpr const char* connecting = "connecting";
}  // namespace AIParameter

// Builds the graph into the machine and makes ReadyState its default state.
void BuildAIPlayerGraph(AIPlayerStateMachine& machine);

}  // namespace vs
