/*
 * Removes the coin when a touch passes the shared pickup gate.
 */
#include "game/world/collision/coin.h"

#include "engine/core/scene.h"

namespace vs {

void Coin::OnTriggerEnter2D(eng::Collider2D& other) {
    if (PickupGateOpen(other)) scene().Destroy(&gameObject());
}

}  // namespace vs
