/*
 * Fixes the layer numbers and names, then sets up collisions by switching every pair off and a few
 * back on. DefineGameLayers has to run first, since SetLayerCollisions finds its layers by name.
 */
#include "game/game_layers.h"

#include "engine/core/layers.h"
#include "engine/physics/physics2d.h"

namespace vs {

void DefineGameLayers() {
    eng::Layers::Define(8, "Boundary");
    eng::Layers::Define(9, "Linkable");
    eng::Layers::Define(10, "Player");
    eng::Layers::Define(11, "Collision");
    eng::Layers::Define(12, "Limb");
    eng::Layers::Define(13, "Effect");
    eng::Layers::Define(14, "Background");
}

void SetLayerCollisions(eng::Physics2D& physics) {
    const int player = eng::Layers::NameToLayer("Player"), limb = eng::Layers::NameToLayer("Limb");
    const int boundary = eng::Layers::NameToLayer("Boundary"), collision = eng::Layers::NameToLayer("Collision");
    // b starts at a, so each unordered pair, a layer with itself included, is visited once: 528
    // calls for 32 layers. Must precede the exceptions below, which it would otherwise undo.
    for (int a = 0; a < 32; ++a) {
        for (int b = a; b < 32; ++b) physics.IgnoreLayerCollision(a, b, true);
    }
    physics.IgnoreLayerCollision(player, boundary, false);
    physics.IgnoreLayerCollision(player, collision, false);
    physics.IgnoreLayerCollision(limb, boundary, false);
}

}  // namespace vs
