#pragma once
// An opponent's own rope: the player's rope that does not register with the game controller and
// takes a random look from the rope catalogue.
#include "engine/core/object.h"
#include "game/swing/rope.h"

namespace vs {

class AIControl;

class AIRope : public Rope {
public:
    eng::Ref<AIControl> control;

    void SetControl(AIControl* owner) { control = owner; }

    void Awake() override { SetUpPool(); }
    void Start() override;
};

}  // namespace vs
