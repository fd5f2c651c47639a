#include "game/world/shapes/random_shape.h"

#include "game/flow/game_manager.h"

namespace vs {

void RandomShape::Start() {
    CreateShape();
    gameManager_ = GameManager::instance();
    if (GameManager* gm = gameManager_.get()) redrawToken_ = gm->onRedrawMap.Subscribe([this] { CreateShape(); });
}

void RandomShape::OnDestroy() {
    if (GameManager* gm = gameManager_.get()) gm->onRedrawMap.Unsubscribe(redrawToken_);
}

}  // namespace vs
