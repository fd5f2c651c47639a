#include "game/swing/linkable_element.h"

#include "game/flow/game_manager.h"

namespace vs {

void LinkableElement::RecordLastLinking(const Rope& rope) {
    GameManager* gm = GameManager::existing();
    if (gm && gm->rope.get() == &rope) gm->lastLinking = this;
}

}  // namespace vs
