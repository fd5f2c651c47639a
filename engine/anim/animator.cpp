/*
 * Runs a state machine over animation clips and writes the resulting pose to the scene objects.
 * SetController and Play choose a state directly, while the parameter setters only store values
 * that the next Update tests. Update binds the clips if needed, advances the clocks, lets one
 * transition fire and then poses. Enter is the one place where the current state changes, so the
 * state's clock and the fade restart together.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/renderer2d.h"

namespace eng {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Each BoundClip points at a clip that the controller owns, so bindings to the old
    // controller's clips cannot be kept.
    boundClips_.clear();
    bound_ = false;
    parameters_.clear();
    if (!controller_) return;
    // Values stand in the controller's parameter order, because transitions refer to parameters by
    // index.
    for (const AnimParameter& p : controller_->parameters()) parameters_.push_back(p.defaultValue);
    Enter(controller_->defaultState(), 0);
}

// One flag covers unknown parameters and unknown states alike; it is mutable because const lookups
// such as GetBool report too.
void Animator::WarnOnce(std::string_view problem) const {
    if (warned_) return;
    warned_ = true;
    Log::Warning("Animator on '" + gameObject().name() + "': " + std::string(problem) + "; ignored");
}

int Animator::Parameter(std::string_view name, AnimParameterType type) const {
    if (!controller_) return -1;
    const int index = controller_->FindParameter(name);
    if (index >= 0 && controller_->parameters()[static_cast<std::size_t>(index)].type == type) return index;
    WarnOnce("controller '" + controller_->name() + "' has no " +
             (type == AnimParameterType::Trigger ? "trigger" : "bool") + " '" + std::string(name) + "'");
    return -1;
}

void Animator::SetTrigger(std::string_view name) {
    if (const int p = Parameter(name, AnimParameterType::Trigger); p >= 0)
        parameters_[static_cast<std::size_t>(p)] = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (const int p = Parameter(name, AnimParameterType::Trigger); p >= 0)
        parameters_[static_cast<std::size_t>(p)] = false;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (const int p = Parameter(name, AnimParameterType::Bool); p >= 0)
        parameters_[static_cast<std::size_t>(p)] = value;
}

bool Animator::GetBool(std::string_view name) const {
    const int p = Parameter(name, AnimParameterType::Bool);
    return p >= 0 && parameters_[static_cast<std::size_t>(p)];
}

void Animator::Play(std::string_view stateName) {
    if (!controller_) return;
    const int state = controller_->FindState(stateName);
    if (state < 0) {
        WarnOnce("controller '" + controller_->name() + "' has no state '" + std::string(stateName) + "'");
        return;
    }
    Enter(state, 0);
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    if (!controller_) return {};
    // The name is a view into the controller's state, so it must not outlive the controller.
    return {controller_->states()[static_cast<std::size_t>(state_)].name, NormalizedTime(),
            controller_->StateLength(state_)};
}

void Animator::Bind() {
    const auto* bindings = scene().Service<PropertyBindings>();
    // Keeps the order of clips(), so a state's clip index also finds its BoundClip.
    for (const auto& clip : controller_->clips()) boundClips_.emplace_back(*clip, transform(), bindings);
    renderers_.clear();
    // The mode is read only while binding; with an empty list OutOfView returns false and nothing
    // is culled.
    if (cullingMode == AnimatorCullingMode::CullUpdateTransforms) {
        std::vector<Renderer2D*> below;
        gameObject().GetComponentsInChildren(below, true);
        renderers_.assign(below.begin(), below.end());
    }
    bound_ = true;
}

bool Animator::OutOfView() const {
    bool couldBeSeen = false;
    for (const Ref<Renderer2D>& ref : renderers_) {
        const Renderer2D* renderer = ref.get();
        if (!renderer || !renderer->isActiveAndEnabled()) continue;
        if (renderer->isVisible()) return false;
        couldBeSeen = true;
    }
    return couldBeSeen;
}

void Animator::Enter(int state, float fadeDuration) {
    state_ = state;
    stateTime_ = 0;
    fadeElapsed_ = 0;
    fadeDuration_ = fadeDuration;
    const int clip = controller_->states()[static_cast<std::size_t>(state)].clip;
    // Captures the values the previous state left, before Pose overwrites them. Before binding
    // there are no targets to read.
    if (fadeDuration > 0 && bound_ && clip >= 0) boundClips_[static_cast<std::size_t>(clip)].CaptureFadeStart();
}

bool Animator::ConditionsHold(const AnimTransition& t) const {
    if (t.trigger >= 0 && !parameters_[static_cast<std::size_t>(t.trigger)]) return false;
    for (const auto& condition : t.bools) {
        if (parameters_[static_cast<std::size_t>(condition.parameter)] != condition.value) return false;
    }
    return !t.exitTime || NormalizedTime() >= *t.exitTime;
}

void Animator::FireTransition() {
    for (const int from : {AnimatorController::kAnyState, state_}) {
        for (const AnimTransition& t : controller_->transitions()) {
            if (t.from != from || !ConditionsHold(t)) continue;
            // Without a trigger an any-state transition into the current state would restart it every frame.
            if (from == AnimatorController::kAnyState && t.to == state_ && t.trigger < 0) continue;
            // Cleared only once all conditions hold, so a trigger set before exitTime is reached
            // stays set and fires later.
            if (t.trigger >= 0) parameters_[static_cast<std::size_t>(t.trigger)] = false;
            Enter(t.to, t.duration);
            return;
        }
    }
}

void Animator::Pose() {
    const int clip = controller_->states()[static_cast<std::size_t>(state_)].clip;
    if (clip < 0) return;
    BoundClip& bound = boundClips_[static_cast<std::size_t>(clip)];
    // With a duration of 0.1 and 0.025 s elapsed the weight is 0.25; on the frame a fade starts it
    // is 0, which shows the captured pose.
    const float weight = fadeDuration_ > 0 ? std::min(1.0f, fadeElapsed_ / fadeDuration_) : 1.0f;
    bound.Apply(bound.clip().ClipTime(stateTime_), weight);
}

void Animator::Awake() {
    if (controller_ && !bound_) Bind();
}

void Animator::Update() {
    if (!controller_) return;
    if (!bound_) Bind();
    // Time never runs backwards here: negative speeds hold the pose.
    const float delta = std::max(0.0f, scene().time().deltaTime() * speed);
    stateTime_ += std::max(0.0f, delta * controller_->states()[static_cast<std::size_t>(state_)].speed);
    // Leaves out the state's speed: at state speed 2, a delta of 0.02 moves the clip by 0.04 s but
    // the fade by 0.02 s.
    fadeElapsed_ += delta;
    FireTransition();
    // Culling skips only the pose; time and transitions have already advanced.
    if (!OutOfView()) Pose();
}

}  // namespace eng
