#pragma once
// Base of the hookable elements that move by themselves: animals and clouds.
#include "engine/core/object.h"
#include "game/swing/linkable_element.h"

namespace vs {

class CameraControl;

class MovableLinkable : public LinkableElement {
public:
    using LinkableElement::LinkableElement;
    // Displacement along the element's own x axis per physics step unit.
    float speed = 0;
    bool isLinking = false;
    float startingX = 0;
    // The rope that holds it now.
    eng::Ref<Rope> linkingRope;
    eng::Ref<CameraControl> cameraControl;

    void OnLaunch(eng::Vec3) override {}
    void OnLink(eng::Vec3 point, Rope& rope) override;
    void OnBreak(Rope& rope) override;
    bool IsMoving() const override { return true; }
    void Start() override;

protected:
    // Takes speed (and distance) from the tuning block by the concrete type.
    virtual void GetValueByType() = 0;
    // True while the world runs: a run is on, not paused and not waiting for the first tap.
    static bool WorldRuns();
    float viewLeft() const;
    float viewRight() const;
    void MoveForward(float amount);
};

}  // namespace vs
