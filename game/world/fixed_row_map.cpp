/*
 * Builds a row of evenly spaced objects under one root and answers where the next one stands.
 * While it lives it serves as the game manager's map.
 */
#include "game/world/fixed_row_map.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/resources/instantiate.h"
#include "game/flow/game_manager.h"

namespace vs {

void FixedRowMap::Awake() {
    if (GameManager* gm = GameManager::instance()) gm->mapCreater = this;
}

void FixedRowMap::OnDestroy() {
    // A map that registered later must stay registered when this one goes.
    if (GameManager* gm = GameManager::instance(); gm && gm->mapCreater == this) gm->mapCreater = nullptr;
}

void FixedRowMap::Recreate() {
    // The trees are children of the root, so the old row goes with it.
    scene().Destroy(root_.get());
    eng::GameObject& root = scene().CreateObject("Map", &transform());
    root_ = &root;
    if (!building) return;
    for (int i = 0; i < count; ++i) {
        eng::Instantiate(scene(), *building, &root.transform(), {firstX + gap * static_cast<float>(i), 0, 0});
    }
}

float FixedRowMap::NextBuildingAfter(float x) const {
    // With firstX 6 and gap 7, x = 10 gives index 1 and 13; x = 13 gives 13 itself, and x = -5
    // gives the first tree at 6.
    const float index = std::ceil((x - firstX) / gap);
    return index < 0 ? firstX : firstX + gap * index;
}

}  // namespace vs
