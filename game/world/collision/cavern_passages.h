#pragma once
// The cavern entry and exit sprites of a match: they fade away when a runner passes through.
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/world/collision/collision_element.h"

namespace eng {
class SpriteRenderer;
}

namespace vs {

class CavernPassages : public CollisionElement {
public:
    eng::Ref<eng::SpriteRenderer> sr;
    eng::RoutineHandle colorCorou;

    void ResetAlpha();
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void Start() override;

private:
    eng::Routine FadeTo(float target);
    eng::Subscription restart_, menu_;
};

}  // namespace vs
