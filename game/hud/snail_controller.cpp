/*
 * Keeps a charge count and shows that many icons, filled from the first slot.
 */
#include "game/hud/snail_controller.h"

#include "engine/core/game_object.h"

namespace vs {

void SnailController::Add() {
    if (currentNumber_ >= TargetNumber) return;
    // The count before the increment is the index of the next free icon; Sub decrements first to
    // reach the same icon.
    if (eng::GameObject* icon = icons[currentNumber_].get()) icon->SetActive(true);
    ++currentNumber_;
}

void SnailController::Sub() {
    if (currentNumber_ <= 0) return;
    --currentNumber_;
    if (eng::GameObject* icon = icons[currentNumber_].get()) icon->SetActive(false);
}

void SnailController::MakeZero() {
    currentNumber_ = 0;
    for (const eng::Ref<eng::GameObject>& icon : icons) {
        if (eng::GameObject* object = icon.get()) object->SetActive(false);
    }
}

}  // namespace vs
