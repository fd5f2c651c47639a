/*
 * Waits frame by frame until the game manager has a role item, applies the chosen rope and role
 * once, then disables itself.
 */
#include "game/devtools/launch_choice.h"

#include "game/flow/game_manager.h"

namespace vs {

void LaunchChoice::Update() {
    GameManager* gm = GameManager::existing();
    if (!gm || !gm->roleItem()) return;
    if (rope) gm->SetRope(*rope);
    if (role) gm->SetRole(*role);
    SetEnabled(false);
}

}  // namespace vs
