/*
 * Sizes and mirrors a stump from the scale Awake stored, so CreateShape does nothing before Awake.
 */
#include "game/world/shapes/stump_shape.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"

namespace vs {

void StumpShape::Awake() {
    trans = &transform();
    initialScale_ = trans->localScale();
}

void StumpShape::CreateShape() {
    eng::Random* rng = scene().Service<eng::Random>();
    if (!rng || !trans) return;
    // A stored scale of 2 and a draw of 0.25 give 2.5, or -2.5 in x when mirrored; an earlier flip
    // is never flipped back.
    eng::Vec3 scale = initialScale_ * (1 + rng->Range(minScale, maxScale));
    if (rng->Range(0, 2) == 1) scale.x = -scale.x;
    trans->SetLocalScale(scale);
    if (eng::SpriteRenderer* sprite = treeStump.get()) {
        sprite->material().SetTextureOffset(SpeckleMask, {0, rng->value()});
    }
}

}  // namespace vs
