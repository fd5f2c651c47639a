#pragma once
// A small state machine over clips: named states, parameters (triggers and bools) and transitions.
//
// Controller file ("path.json"):
//   {"parameters": [{"name": "Hited", "type": "trigger"}, {"name": "Run", "type": "bool", "default": false}],
//    "defaultState": "Idle",
//    "states": [{"name": "Idle", "clip": "Anim/Ninja/Idle", "speed": 1}, {"name": "Hit", "clip": "Anim/Ninja/Hit"}],
//    "transitions": [{"from": "AnyState", "to": "Hit", "trigger": "Hited"},
//                    {"from": "Hit", "to": "Idle", "exitTime": 1, "duration": 0.1},
//                    {"from": "Idle", "to": "Run", "bools": {"Run": true}}]}
// A transition fires when all of its conditions hold: its trigger is set, its bools have the
// values given, and the state's normalised time has reached exitTime. It needs at least one
// condition. duration (seconds, default 0 = snap) blends from the pose at the moment it fired.
// defaultState defaults to the first state; a state without a clip (or with an empty one) lasts
// one second.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class AnimationClip;

enum class AnimParameterType { Trigger, Bool };

struct AnimParameter {
    std::string name;
    AnimParameterType type = AnimParameterType::Trigger;
    bool defaultValue = false;
};

struct AnimState {
    std::string name;
    int clip = -1;  // index into AnimatorController::clips(), -1 for none
    float speed = 1;
};

struct AnimTransition {
    struct BoolCondition {
        int parameter;
        bool value;
    };
    int from = -1;  // kAnyState or a state index
    int to = 0;
    int trigger = -1;  // parameter index, -1 for none
    std::vector<BoolCondition> bools;
    std::optional<float> exitTime;  // normalised time of the source state
    float duration = 0;
};

class AnimatorController {
public:
    static constexpr int kAnyState = -1;
    using ClipLoader = std::function<std::shared_ptr<const AnimationClip>(std::string_view path)>;

    // Null after one log line when the document has no usable state; bad parameters and
    // transitions are reported and left out.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& document, std::string name,
                                                        const ClipLoader& loadClip);

    const std::string& name() const { return name_; }
    const std::vector<AnimParameter>& parameters() const { return parameters_; }
    const std::vector<AnimState>& states() const { return states_; }
    const std::vector<AnimTransition>& transitions() const { return transitions_; }
    // Each distinct clip once, however many states play it.
    const std::vector<std::shared_ptr<const AnimationClip>>& clips() const { return clips_; }
    int defaultState() const { return defaultState_; }

    // -1 when there is none of that name.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    // Seconds of one pass of the state's clip (one second without a clip).
    float StateLength(int state) const;

private:
    friend class ControllerReader;
    std::string name_;
    std::vector<AnimParameter> parameters_;
    std::vector<AnimState> states_;
    std::vector<AnimTransition> transitions_;
    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    int defaultState_ = 0;
};

}  // namespace eng
