#pragma once

namespace eng {
class Physics2D;
}

namespace vs {
// Names the collision and render layers the game's templates use.
void DefineGameLayers();
// Only runners touch pickups and boundaries, and only limbs land on the ground: every other pair
// of layers ignores each other, so overlapping scenery costs nothing.
void SetLayerCollisions(eng::Physics2D& physics);

}  // namespace vs
