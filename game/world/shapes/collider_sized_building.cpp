/*
 * Reads height and width from the collider on each call, so later reshaping shows at once; without
 * a collider both are 0.
 */
#include "game/world/shapes/collider_sized_building.h"

#include "engine/core/game_object.h"
#include "game/world/shapes/piece_growth.h"

namespace vs {

float ColliderSizedBuilding::height() const {
    return PieceGrowth::ScaledColliderSize(gameObject()).y;
}

float ColliderSizedBuilding::width() const {
    return PieceGrowth::ScaledColliderSize(gameObject()).x;
}

}  // namespace vs
