/*
 * Handles a component's enabled state and ties its routines to it, reaching scene services through
 * the owning object.
 */
#include "engine/core/behaviour.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace eng {

Transform& Behaviour::transform() const { return owner_->transform(); }
Scene& Behaviour::scene() const { return owner_->scene(); }

bool Behaviour::isActiveAndEnabled() const { return enabled_ && !destroying_ && owner_->activeInHierarchy(); }

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake or under an inactive object only the flag changes; no hook runs.
    if (!awoken_ || destroying_ || !owner_->activeInHierarchy()) return;
    if (enabled && !enableCalled_) {
        enableCalled_ = true;
        OnEnable();
    } else if (!enabled && enableCalled_) {
        // Cleared before the hook, so OnEnable and OnDisable stay paired even if a hook calls
        // SetEnabled.
        enableCalled_ = false;
        StopAllRoutines();
        OnDisable();
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // An inactive component gets an empty handle and the routine never starts.
    if (!isActiveAndEnabled()) return {};
    return scene().routines().Start(std::move(routine), this);
}

void Behaviour::StopRoutine(const RoutineHandle& handle) { scene().routines().Stop(handle); }

void Behaviour::StopAllRoutines() { scene().routines().StopAll(this); }

}  // namespace eng
