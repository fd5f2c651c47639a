/*
 * Listens for combo changes and turns the figure's ghost trails and trail objects on and off
 * together. Awake subscribes, Start prepares the trails and then hides everything, and a nonzero
 * combo runs a routine that shows, waits and hides.
 */
#include "game/swing/body/player_afterimage.h"

#include "engine/core/game_object.h"
#include "game/flow/game_manager.h"
#include "game/swing/body/ghost_trail.h"

namespace vs {

void PlayerAfterimage::Awake() {
    if (GameManager* gm = GameManager::existing()) {
        comboSubscription_ = gm->onComboChanged.Listen([this](int combo) { OnComboChanged(combo); });
    }
}

void PlayerAfterimage::Start() {
    for (const eng::Ref<GhostTrail>& trail : afterimage) {
        if (GhostTrail* t = trail.get()) t->Prepare();
    }
    DisplayAfterimage(false);
}

void PlayerAfterimage::OnDestroy() { comboSubscription_.Reset(); }

void PlayerAfterimage::OnComboChanged(int combo) {
    // A combo falling to 0 starts no display, and one already running is left to its timer.
    if (combo != 0) StartRoutine(ShowForAWhile());
}

eng::Routine PlayerAfterimage::ShowForAWhile() {
    DisplayAfterimage(true);
    co_await eng::Seconds{ShowSeconds};
    DisplayAfterimage(false);
}

void PlayerAfterimage::DisplayAfterimage(bool isShow) {
    for (const eng::Ref<GhostTrail>& trail : afterimage) {
        if (GhostTrail* t = trail.get()) t->openGhostTrail = isShow;
    }
    for (const eng::Ref<eng::GameObject>& effect : trailEffect) {
        if (eng::GameObject* e = effect.get()) e->SetActive(isShow);
    }
}

}  // namespace vs
