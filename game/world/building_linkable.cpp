#include "game/world/building_linkable.h"

#include "engine/core/scene.h"
#include "game/flow/game_manager.h"
#include "game/swing/camera_control.h"
#include "engine/resources/instantiate.h"

namespace vs {

void BuildingLinkable::OnLink(eng::Vec3 point, Rope&) {
    if (effect) eng::Instantiate(scene(), *effect, nullptr, point);
}

void BuildingLinkable::Update() {
    constexpr float kBehindView = 30;
    const GameManager* gm = GameManager::existing();
    const CameraControl* camera = scene().Part<CameraControl>();
    // A restart builds the new map while the camera still glides back from where the run ended.
    if (!gm || !camera || !gm->isGaming() || gm->isPause() || gm->isWaiting()) return;
    if (camera->viewLeft() - transform().position().x > kBehindView) scene().Destroy(&gameObject());
}

void BuildingLinkable::OnBreak(Rope& rope) { RecordLastLinking(rope, *this); }

}  // namespace vs
