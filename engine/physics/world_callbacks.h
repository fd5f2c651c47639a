#pragma once
// Box2D's hooks into the physics module: which solid fixtures may collide (layers; triggers never
// take part in Box2D's own contacts, the module finds their contacts itself), and which components
// lose their Box2D objects when a body is destroyed.
#include <box2d/box2d.h>

namespace eng {

class LayerCollisionMatrix;

class WorldCallbacks final : public b2ContactFilter, public b2DestructionListener {
public:
    explicit WorldCallbacks(const LayerCollisionMatrix& layers) : layers_(layers) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

private:
    const LayerCollisionMatrix& layers_;
};

}  // namespace eng
