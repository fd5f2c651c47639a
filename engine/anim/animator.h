#pragma once
// Plays an AnimatorController on its object's hierarchy. Each Update advances the current state
// by the scaled frame time × speed × the state's speed, fires at most one transition (any-state
// transitions first, then the current state's, in file order; a trigger is consumed by the
// transition it fires) and poses the objects. Disabled, it holds the pose.
// A transition switches the current state at once; its duration only blends the pose. An
// any-state transition without a trigger never re-enters the state it would lead to.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/bound_clip.h"
#include "engine/core/behaviour.h"

namespace eng {

class Renderer2D;

enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms };

struct AnimatorStateInfo {
    std::string_view name;
    // Passes 1 at the end of each pass: keeps growing while a looping state loops and while a
    // finished state holds its last pose.
    float normalizedTime = 0;
    float length = 0;  // seconds of one pass
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator : public Behaviour {
public:
    float speed = 1;
    // Only for purely visual animation: a culled pose may lag a frame behind when it comes into view.
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;

    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // Resets the parameters to their defaults and enters the default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // Unknown names (or names of the other parameter type) are ignored; the first one is logged.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    // Enters the state at once, from its start, without blending.
    void Play(std::string_view stateName);
    AnimatorStateInfo GetCurrentStateInfo() const;

    // Binds the clips as soon as the object is built, so that its first frame does not allocate.
    void Awake() override;
    void Update() override;

private:
    // The parameter's index if it exists with that type, else -1 (logged once per animator).
    int Parameter(std::string_view name, AnimParameterType type) const;
    void WarnOnce(std::string_view problem) const;
    void Bind();
    void Enter(int state, float fadeDuration);
    bool ConditionsHold(const AnimTransition& transition) const;
    void FireTransition();
    void Pose();
    // Out of view: no renderer below it was seen last frame, though one could be (one that is off
    // entirely, say between the frames of a blink, never is seen, so it does not cull).
    bool OutOfView() const;
    float NormalizedTime() const { return stateTime_ / controller_->StateLength(state_); }

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<bool> parameters_;
    std::vector<BoundClip> boundClips_;  // one per clip of the controller, bound on the first Update
    std::vector<Ref<Renderer2D>> renderers_;  // below it, for culling; gathered when bound
    bool bound_ = false;
    int state_ = 0;
    float stateTime_ = 0;
    float fadeDuration_ = 0;
    float fadeElapsed_ = 0;
    mutable bool warned_ = false;
};

}  // namespace eng
