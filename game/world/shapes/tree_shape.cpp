/*
 * Shapes a tree by resizing its trunk's drawn sprite, then placing a top on the result. Awake
 * shapes it at once, and height and width are computed from the trunk's current size on each call,
 * so they follow every reshape.
 */
#include "game/world/shapes/tree_shape.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "game/flow/game_parameter.h"
#include "game/world/shapes/child_spawn.h"
#include "game/world/shapes/piece_growth.h"

namespace vs {

void TreeShape::Awake() {
    // The size has to be read before CreateShape changes it.
    const eng::Vec2 size = trunkScale();
    originalScale = {size.x, size.y, 1};
    CreateShape();
}

void TreeShape::CreateShape() {
    eng::Random* rng = random();
    eng::Transform* trunkTransform = trunk.get();
    if (!rng || !trunkTransform) return;
    // The tuning values are factors around 1: limits of 0.8 and 1.2 draw rw from -0.2 to 0.2, and
    // 1 + rw brings back the factor.
    const float rw = rng->Range(GameParameter::treeMinWidth - 1, GameParameter::treeMaxWidth - 1);
    const float rh = rng->Range(GameParameter::treeMinHeight - 1, GameParameter::treeMaxHeight - 1);
    eng::GameObject& trunkObject = trunkTransform->gameObject();
    PieceGrowth::Scale(trunkObject, {1 + rw, 1 + rh});
    if (auto* sprite = trunkObject.GetComponent<eng::SpriteRenderer>()) {
        eng::Material& material = sprite->material();
        const eng::Vec4 st = material.GetTextureST(SpeckleMask);
        material.SetTextureScale(SpeckleMask, {st.x * (1 + rw), st.y * (1 + rh)});
        const float offsetX = rng->value();
        material.SetTextureOffset(SpeckleMask, {offsetX, rng->value()});
    }
    if (const eng::Template* top = PickTemplate(treeTops, *rng)) {
        // The trunk is measured after its growth, and the top sits 0.03 lower so that the two
        // overlap.
        eng::GameObject& spawned = SpawnChild(transform(), *top, {0, trunkScale().y - 0.03f, -0.1f});
        // The width factor is used on both axes, so the top keeps its proportions however tall the
        // trunk is.
        spawned.transform().SetLocalScale({1 + rw, 1 + rw, 1});
        if (auto* sprite = spawned.GetComponent<eng::SpriteRenderer>()) sprite->color = treeTopColor;
    }
}

float TreeShape::height() const {
    return transform().localScale().y * trunkScale().y;
}

float TreeShape::width() const {
    return transform().localScale().x * trunkScale().x;
}

eng::Vec2 TreeShape::trunkScale() const {
    const eng::Transform* t = trunk.get();
    return t ? PieceGrowth::SpriteSize(t->gameObject()) : eng::Vec2{};
}

eng::Random* TreeShape::random() const {
    return scene().Service<eng::Random>();
}

}  // namespace vs
