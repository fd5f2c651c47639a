/*
 * Shapes the piece at start and again whenever onRedrawMap fires, holding the subscription in
 * redraw_.
 */
#include "game/world/shapes/random_shape.h"

#include "game/flow/game_manager.h"

namespace vs {

void RandomShape::Start() {
    CreateShape();
    if (GameManager* gm = GameManager::existing()) redraw_ = gm->onRedrawMap.Listen([this] { CreateShape(); });
}

}  // namespace vs
