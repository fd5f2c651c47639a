#pragma once
// An opponent's keyframed animation: the player's, registered with its own controller.
#include "engine/core/object.h"
#include "game/swing/body/player_animation.h"

namespace vs {

class AIControl;

class AIAnimation : public PlayerAnimation {
public:
    eng::Ref<AIControl> controller;

    void Awake() override;
};

}  // namespace vs
