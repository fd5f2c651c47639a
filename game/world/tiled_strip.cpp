/*
 * Slides a strip along with the camera and lays its child tiles side by side from the view's left
 * edge. LateUpdate recomputes everything from the camera's position and keeps no state between
 * frames, so a camera jump needs no special handling.
 */
#include "game/world/tiled_strip.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/flow/game_manager.h"
#include "game/swing/camera_control.h"

namespace vs {

void TiledStrip::LateUpdate() {
    const CameraControl* camera = scene().Part<CameraControl>();
    if (!camera || tileWidth <= 0) return;
    const eng::Vec3 p = transform().position();
    const float originX = camera->transform().position().x * parallax;
    // The strip moves before its tiles are placed, since their positions are local to it. Only x
    // follows the camera; y and z stay as set.
    transform().SetPosition({originX, p.y, p.z});
    // Floor picks the tile that contains the left edge, also for negative values. With tileWidth
    // 10, parallax 0.5, camera x 40 and viewLeft 32, originX is 20 and first is floor(12 / 10) =
    // 1, so an unscaled strip puts its first tile at x 30, just left of the view.
    const float first = std::floor((camera->viewLeft() - originX) / tileWidth);
    const auto& tiles = transform().children();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const eng::Vec3 local = tiles[i]->localPosition();
        // Child i takes slot first + i, so a child jumps to another slot when first changes; the
        // tiles must look alike for this to go unnoticed. The number of children decides how far
        // right the strip reaches.
        tiles[i]->SetLocalPosition({(first + static_cast<float>(i)) * tileWidth, local.y, local.z});
    }
}

}  // namespace vs
