#pragma once
// An opponent's motion model: the player's, answering for its own controller (combo, ground,
// sprint end) instead of the game controller's, without slow-down and without the world hold of
// the player's sprint.
#include "engine/core/object.h"
#include "game/swing/player_physx.h"

namespace vs {

class AIControl;

class AIPhysx : public PlayerPhysx {
public:
    eng::Ref<AIControl> controller;

    int combo() const override;
    void SetCombo(int value) override;
    float GetComboVelocity() const override;
    LinkableElement* GetLastLinking() const override;
    float GetGroundDistance() const override;
    void StartSlow() override {}
    void StopSlow() override {}
    // Until its own start it only rocks on its start rope, also while a restarted match seeks it.
    bool InPlay() const override;

    void Awake() override;
    void Start() override;

protected:
    // Its wind-up only stands still: the world's hold and the effect camera are the player's.
    void OnSprintWindUpEnd() override {}
    void OnSprintEnd() override;
};

}  // namespace vs
