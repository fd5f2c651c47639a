/*
 * Three layers are recycled vertically while a run is on. When the middle one reaches an edge of
 * the view, the layer furthest from that edge's opposite side is moved across and the references
 * rotate, so top, middle and bottom keep matching the heights. Drawing orders follow the places,
 * so they are set again after each move.
 */
#include "game/world/backgrounds/sea_wave_movement.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer2d.h"
#include "engine/core/scene.h"
#include "game/flow/game_manager.h"
#include "game/swing/camera_control.h"

namespace vs {

void SeaWaveMovement::Start() {
    cameraControl = scene().Part<CameraControl>();
    // Taken once, so the layers must already stand one step apart here.
    if (topBackground && middleBackground) offset = topBackground->position() - middleBackground->position();
}

void SeaWaveMovement::LateUpdate() {
    const GameManager* gm = GameManager::existing();
    const CameraControl* camera = cameraControl.get();
    if (!gm || !gm->isGaming() || !camera || !topBackground || !middleBackground || !bottomBackground) return;
    const float y = middleBackground->position().y;
    // With layers at 6, 3 and 0 and the view's top at 2.5, the top one goes to -3 and the middle
    // is now 0. At most one move is made per frame.
    if (y >= camera->viewTop()) {
        eng::Transform* moved = topBackground.get();
        moved->SetPosition(bottomBackground->position() - offset);
        topBackground = middleBackground;
        middleBackground = bottomBackground;
        bottomBackground = moved;
    } else if (y <= camera->viewBottom()) {
        eng::Transform* moved = bottomBackground.get();
        moved->SetPosition(topBackground->position() + offset);
        bottomBackground = middleBackground;
        middleBackground = topBackground;
        topBackground = moved;
    } else {
        return;
    }
    SortLayers();
}

void SeaWaveMovement::SortLayers() {
    SetSortingOrder(*topBackground, 1);
    SetSortingOrder(*middleBackground, 2);
    SetSortingOrder(*bottomBackground, 3);
}

void SeaWaveMovement::SetSortingOrder(eng::Transform& layer, int order) {
    // Emptied first, so no renderer of the previous layer gets this order.
    renderers_.clear();
    layer.gameObject().GetComponentsInChildren(renderers_, true);
    for (eng::Renderer2D* renderer : renderers_) renderer->sortingOrder = order;
}

}  // namespace vs
