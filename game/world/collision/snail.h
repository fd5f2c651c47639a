#pragma once
#include "engine/core/object.h"
#include "game/world/collision/collision_element.h"
#include "game/world/visibility_watch.h"

namespace eng {
class GameObject;
}

namespace vs {

// One charge of slow-down. Shuttles up and down the side of its building while the player is near.
class Snail : public CollisionElement {
public:
    Contact contact() const override { return Contact::Snail; }
    // Height of the building it sits on (set by the map creator).
    float buildingHeight = 5;
    eng::Ref<eng::GameObject> animationGO;
    bool isUp = true;
    bool isVisible = false;

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void Start() override;
    void Update() override;

private:
    void Turn();
    VisibilityWatch visibility_;
};

}  // namespace vs
