/*
 * Derives the view geometry on demand from the public fields, the object's position and the
 * logical screen size; nothing is cached, so a change takes effect at the next call. The viewport
 * gives the aspect, the aspect gives the width of the world rectangle, and the world and pixel
 * rectangles together give the matrix that both point conversions use.
 */
#include "engine/render/camera.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/renderer.h"

namespace eng {

namespace {
constexpr Vec2 kFallbackScreen{1920, 1080};
}

Camera* Camera::Main(const Scene& scene) {
    for (Camera* camera : scene.Tracked<Camera>()) {
        if (camera && camera->isActiveAndEnabled() && camera->gameObject().CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

Vec2 Camera::screenSize() const {
    const Renderer* renderer = scene().Service<Renderer>();
    return renderer ? renderer->logicalSize() : kFallbackScreen;
}

Rect Camera::pixelRect() const {
    const Vec2 screen = screenSize();
    return {rect.x * screen.x, rect.y * screen.y, rect.width * screen.x, rect.height * screen.y};
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    // A viewport without height counts as square, which avoids dividing by zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Rect Camera::WorldRect() const {
    const Vec2 centre = transform().position().xy();
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect();
    return {centre.x - halfWidth, centre.y - halfHeight, 2 * halfWidth, 2 * halfHeight};
}

Affine2 Camera::WorldToScreenMatrix() const {
    const Rect world = WorldRect();
    const Rect pixels = pixelRect();
    const float sx = world.width > 0 ? pixels.width / world.width : 0;
    const float sy = world.height > 0 ? pixels.height / world.height : 0;
    // The offsets put the world rectangle's lower left corner on the viewport's. With
    // orthographicSize 5 at the origin and a full 1920 x 1080 viewport, both scales are 108 and
    // the offsets 960 and 540.
    return {sx, 0, 0, sy, pixels.x - world.x * sx, pixels.y - world.y * sy};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec2 screen = WorldToScreenMatrix().Apply(world.xy());
    return {screen, world.z - transform().position().z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    // Inverting needs non-zero scales, hence a positive orthographicSize and a viewport with some
    // area.
    const Vec2 world = WorldToScreenMatrix().Inverse().Apply(screen.xy());
    return {world, transform().position().z + screen.z};
}

}  // namespace eng
