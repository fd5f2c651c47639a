/*
 * Ties an opponent's rope to its owner's body at start and gives it a random look.
 */
#include "game/ai/ai_rope.h"

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "game/ai/ai_control.h"
#include "game/ai/ai_physx.h"
#include "game/flow/game_manager.h"

namespace vs {

void AIRope::Start() {
    // SetControl has to run before Start, or player is left as it was.
    if (const AIControl* owner = control.get()) player = owner->physx;
    const GameManager* gm = GameManager::existing();
    eng::Random* random = scene().Service<eng::Random>();
    // By now player is set, so a missing catalogue costs only the look.
    if (!gm || gm->ropeConfig.data.empty() || !random) return;
    const std::vector<RopeItem>& looks = gm->ropeConfig.data;
    SetRope(looks[static_cast<std::size_t>(random->Range(0, static_cast<int>(looks.size())))]);
}

}  // namespace vs
