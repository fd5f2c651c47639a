#include "game/devtools/quick_start.h"

#include "game/flow/game_manager.h"

namespace vs {

void QuickStart::Start() {
    GameManager* gm = GameManager::existing();
    if (!gm || (gm->windows && gm->windows->HasWindow("MainMenuUI"))) return;
    if (gm->windows && gm->windows->HasWindow("GameUI")) gm->windows->ShowUI("GameUI");
    // As after a restart: the start routine holds the run until the first tap.
    gm->isWaiting = true;
    gm->RestartCallback();
}

}  // namespace vs
