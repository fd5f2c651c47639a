#pragma once
// Keeps to the x of a target, holding its own y and z; stays put while the game is paused.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace vs {

class FollowObject : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> target;
    void Awake() override;
    void Update() override;

private:
    eng::Vec3 pos_;
};

}  // namespace vs
