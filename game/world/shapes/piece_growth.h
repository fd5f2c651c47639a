#pragma once
// How a scenery piece grows: its sliced sprite changes its drawn size (so the fixed end bands keep
// their look) and the box collider on the same object follows, so the rope and the snails see the
// real outline.
#include "engine/core/math.h"

namespace eng {
class BoxCollider2D;
class GameObject;
}  // namespace eng

namespace vs::PieceGrowth {

// The drawn size of the object's sprite renderer; zero without one.
eng::Vec2 SpriteSize(const eng::GameObject& piece);
// Sprite size, collider size and collider offset times factor, axis by axis.
void Scale(eng::GameObject& piece, eng::Vec2 factor);
// The collider grows by e in height and keeps its foot where it was.
void GrowColliderHeight(eng::BoxCollider2D& collider, float e);
// The object's collider size times its local scale; zero without a collider.
eng::Vec2 ScaledColliderSize(const eng::GameObject& piece);

}  // namespace vs::PieceGrowth
