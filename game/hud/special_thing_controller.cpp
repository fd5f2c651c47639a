/*
 * Counts charges up to TargetNumber and mirrors them in a row of slots. Filling the last slot asks
 * GameManager for a sprint, and the end of a sprint or a restart empties the meter through the
 * listeners set in Start.
 */
#include "game/hud/special_thing_controller.h"

#include "engine/core/guarded.h"
#include "game/flow/game_manager.h"
#include "game/hud/special_thing_item.h"

namespace vs {

void SpecialThingController::Add() {
    if (currentNumber_ >= TargetNumber) return;
    ++currentNumber_;
    // Slot n lights with the n-th charge; the bar of the slot before it leads on to it.
    if (SpecialThingItem* slot = things[currentNumber_ - 1].get()) slot->ShowIcon();
    // The second charge lights things[1] and shows the bar of things[0]; the first has no slot
    // before it.
    if (currentNumber_ > 1) {
        if (SpecialThingItem* previous = things[currentNumber_ - 2].get()) previous->ShowBar();
    }
    if (currentNumber_ == TargetNumber) {
        if (GameManager* gm = GameManager::existing()) gm->PlayerSprint(true);
    }
    // Every slot gets the new total, not just the one that was lit.
    for (const eng::Ref<SpecialThingItem>& thing : things) {
        if (SpecialThingItem* slot = thing.get()) slot->SetEffet(currentNumber_);
    }
}

void SpecialThingController::MakeZero() {
    currentNumber_ = 0;
    for (const eng::Ref<SpecialThingItem>& thing : things) {
        if (SpecialThingItem* slot = thing.get()) slot->Hide();
    }
}

void SpecialThingController::Start() {
    GameManager* gm = GameManager::existing();
    if (!gm) return;
    restart_ = gm->onRestart.Listen(eng::Guarded(Life(), [this] { MakeZero(); }));
    sprintEnd_ = gm->onSpriteEnd.Listen(eng::Guarded(Life(), [this] { MakeZero(); }));
}

void SpecialThingController::OnDestroy() {
    restart_.Reset();
    sprintEnd_.Reset();
}

}  // namespace vs
