/*
 * Gives a stone a random stretch and matching spots. Awake stores the untouched transform scale
 * and mask scale, and CreateShape multiplies those stored values, so Awake has to run first; until
 * then trans is null and nothing is shaped.
 */
#include "game/world/shapes/stone_shape.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"

namespace vs {

void StoneShape::Awake() {
    trans = &transform();
    initialScale_ = trans->localScale();
    sprite_ = gameObject().GetComponent<eng::SpriteRenderer>();
    if (const eng::Material* m = material()) {
        const eng::Vec4 st = m->GetTextureST(CircleMask);
        initialVector = {st.x, st.y};
    }
}

void StoneShape::CreateShape() {
    eng::Random* rng = scene().Service<eng::Random>();
    if (!rng || !trans) return;
    const float rx = rng->Range(xMinRange, xMaxRange);
    const float ry = rng->Range(yMinRange, yMaxRange);
    trans->SetLocalScale({initialScale_.x * (1 + rx), initialScale_.y * (1 + ry), initialScale_.z});
    if (eng::Material* m = material()) {
        // The mask scale counts repeats across the sprite, so it grows with the stone: 2 repeats
        // on a stone 1.5 times wider become 3, and each spot keeps its width.
        m->SetTextureScale(CircleMask, {initialVector.x * (1 + rx), initialVector.y * (1 + ry)});
        const float offsetX = rng->value();
        m->SetTextureOffset(CircleMask, {offsetX, rng->value()});
    }
}

eng::Material* StoneShape::material() const {
    eng::SpriteRenderer* sprite = sprite_.get();
    return sprite ? &sprite->material() : nullptr;
}

}  // namespace vs
