#pragma once
#include "game/world/collision/collision_element.h"

namespace vs {

// One charge of sprint; the third collected starts one.
class Pepper : public CollisionElement {
public:
    Contact contact() const override { return Contact::Pepper; }
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

}  // namespace vs
