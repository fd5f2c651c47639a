#pragma once
// Puts the controller's run flags straight into the state a test needs, for tests of a part's
// reaction to that state rather than of the controller's operations that lead there.
#include "game/flow/game_manager.h"

namespace vs::testing {

struct RunFlagsAccess {
    static void SetGaming(GameManager& gm, bool value) { gm.isGaming_ = value; }
    static void SetDead(GameManager& gm, bool value) { gm.isDead_ = value; }
    static void SetPause(GameManager& gm, bool value) { gm.isPause_ = value; }
    static void SetWaiting(GameManager& gm, bool value) { gm.isWaiting_ = value; }
};

}  // namespace vs::testing
