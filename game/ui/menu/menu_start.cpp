/*
 * Swaps the menu for the HUD and starts the run; without a GameManager it does nothing and the
 * menu stays.
 */
#include "game/ui/menu/menu_start.h"

#include "game/flow/game_manager.h"
#include "game/flow/window_names.h"
#include "game/ui/ui_manager.h"

namespace vs {

void StartRunFromMenu() {
    GameManager* gm = GameManager::existing();
    if (!gm) return;
    if (UIManager* windows = UIManager::existing()) windows->CloseAndShow(WindowName::GameUI);
    gm->StartGame();
}

}  // namespace vs
