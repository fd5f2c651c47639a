/*
 * Fills one component registry by passing it in turn to the registration function of each part of
 * the game. A new part needs its own call here to be registered along with the others.
 */
#include "game/game_components.h"

#include "game/ai/ai_components.h"
#include "game/flow/flow_components.h"
#include "game/hud/hud_components.h"
#include "game/progress/progress_components.h"
#include "game/swing/swing_components.h"
#include "game/ui/ui_components.h"
#include "game/world/world_components.h"

namespace vs {

void RegisterGameComponents(eng::ComponentRegistry& registry) {
    RegisterProgressComponents(registry);
    RegisterFlowComponents(registry);
    RegisterSwingComponents(registry);
    RegisterWorldComponents(registry);
    RegisterAIComponents(registry);
    RegisterUIWindows(registry);
    RegisterHudComponents(registry);
}

}  // namespace vs
