#pragma once
// An opponent's jointed body: the player's, whose limbs follow the opponent's own motion model
// and whose sprint ends with the opponent's own sprint.
#include "engine/core/object.h"
#include "game/swing/body/player_joint.h"

namespace vs {

class AIControl;

class AIJoint : public PlayerJoint {
public:
    eng::Ref<AIControl> controller;

    void Awake() override;
    eng::Event<>* SprintEndEvent() override;
};

}  // namespace vs
