/*
 * Draws a random height for sprite and collider, then a uniform scale that height() and width()
 * pick up through the collider.
 */
#include "game/world/shapes/cactus_shape.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/game_parameter.h"
#include "game/world/shapes/piece_growth.h"

namespace vs {

void CactusShape::CreateShape() {
    eng::Random* rng = scene().Service<eng::Random>();
    if (!rng) return;
    const float h = rng->Range(GameParameter::cactusMinHeight, GameParameter::cactusMaxHeight);
    if (auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>()) sprite->SetSize({sprite->size().x, h});
    // The sprite is set to h outright, but the collider grows by the difference, so it must still
    // have its template height here: an h of 8 adds 1.83.
    if (auto* box = gameObject().GetComponent<eng::BoxCollider2D>())
        PieceGrowth::GrowColliderHeight(*box, h - StandardHeight);
    const float s = rng->Range(GameParameter::cactusMinScale, GameParameter::cactusMaxScale);
    transform().SetLocalScale({s, s, 1});
}

}  // namespace vs
