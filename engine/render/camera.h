#pragma once
// An orthographic camera. It looks down z at its object's x, y (its rotation and scale are not
// used), shows orthographicSize world units above and below its centre, and draws into its
// viewport, a rectangle of the logical screen in 0..1 with the origin at the bottom left.
// Cameras draw in order of depth; each draws the renderers whose layer is in its culling mask.
#include <typeindex>

#include "engine/core/behaviour.h"
#include "engine/core/layers.h"
#include "engine/core/math.h"

namespace eng {

class Scene;

enum class CameraClearFlags { SolidColor, DepthOnly };

class Camera : public Behaviour {
public:
    std::type_index TrackType() const override { return typeid(Camera); }

    // The first enabled camera whose object is active and tagged "MainCamera"; null if none.
    static Camera* Main(const Scene& scene);

    float orthographicSize = 5;
    Color backgroundColor = Color::FromBytes(49, 77, 121);
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    float depth = 0;
    int cullingMask = Layers::kAllLayers;
    Rect rect{0, 0, 1, 1};

    // The logical screen size in pixels: the renderer's, or 1920 x 1080 without one.
    Vec2 screenSize() const;
    // The viewport in logical pixels.
    Rect pixelRect() const;
    // Width over height of the viewport.
    float aspect() const;
    // What the camera sees, in world units.
    Rect WorldRect() const;
    bool CanSee(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }

    // Screen points are logical pixels (origin bottom left); a screen point's z is the distance in
    // front of the camera, as the world point's z minus the camera's.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // World units to logical pixels, y up.
    Affine2 WorldToScreenMatrix() const;
};

}  // namespace eng
