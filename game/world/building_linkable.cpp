#include "game/world/building_linkable.h"

#include "game/flow/game_manager.h"
#include "engine/resources/instantiate.h"

namespace vs {

void BuildingLinkable::OnLink(eng::Vec3 point) {
    if (effect) eng::Instantiate(scene(), *effect, nullptr, point);
}

void BuildingLinkable::OnBreak() {
    if (GameManager* gm = GameManager::instance()) gm->lastLinking = this;
}

}  // namespace vs
