/*
 * Turns a random storey count into one extra height e, which the sprite, collider and roof all
 * share so that they stay aligned, and then scales the whole piece.
 */
#include "game/world/shapes/guerite_shape.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/game_parameter.h"
#include "game/world/shapes/piece_growth.h"

namespace vs {

void GueriteShape::CreateShape() {
    eng::Random* rng = scene().Service<eng::Random>();
    if (!rng) return;
    const int storeys = rng->Range(GameParameter::gueriteMinStorey, GameParameter::gueriteMaxStorey);
    const float e = static_cast<float>(storeys) * StoreyHeight;
    if (auto* sprite = gameObject().GetComponent<eng::SpriteRenderer>()) {
        sprite->SetSize(sprite->size() + eng::Vec2{0, e});
        // Reads the size just set, so it must follow SetSize. A sprite 1.5 high with three added
        // storeys (e = 4.5) is 6 high and repeats its picture 4 times.
        sprite->material().SetTextureScale("_MainTex", {1, sprite->size().y / StoreyHeight});
    }
    if (auto* box = gameObject().GetComponent<eng::BoxCollider2D>()) PieceGrowth::GrowColliderHeight(*box, e);
    if (eng::Transform* top = roof.get()) top->SetLocalPosition(top->localPosition() + eng::Vec3{0, e, 0});
    const float s = rng->Range(GameParameter::gueriteMinScale, GameParameter::gueriteMaxScale);
    transform().SetLocalScale({s, s, 1});
}

}  // namespace vs
