#include "game/devtools/quick_start.h"

#include "engine/core/scene.h"
#include "game/flow/game_manager.h"
#include "game/flow/window_names.h"
#include "game/progress/game_save.h"
#include "game/swing/camera_control.h"

namespace vs {

void QuickStart::Awake() {
    // Before the controller's first frame, which lays out the first stretch of world the way an
    // unfinished tutorial wants it.
    if (GameSave* save = GameSave::existing()) {
        save->SetFirstEnter(false);
        save->SetFinishGuide(true);
        save->SetSnailGuide(true);
    }
}

void QuickStart::LateUpdate() {
    if (started_) return;
    started_ = true;
    GameManager* gm = GameManager::existing();
    if (!gm) return;
    if (WindowPort* windows = scene().Part<WindowPort>()) windows->CloseAllAndShow(WindowName::GameUI);
    if (CameraControl* camera = scene().Part<CameraControl>()) camera->SetBackgroundEffect(false);
    // As after a restart: the start routine holds the run until the first tap.
    gm->StartWaitingForTap();
}

}  // namespace vs
