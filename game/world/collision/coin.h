#pragma once
#include "game/world/collision/collision_element.h"

namespace vs {

// Collected on touch: the runner adds it to the coins.
class Coin : public CollisionElement {
public:
    Contact contact() const override { return Contact::Coin; }
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

}  // namespace vs
