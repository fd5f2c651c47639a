#include "game/flow/flow_components.h"

#include "engine/render/sprite_renderer.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/field_table.h"
#include "game/flow/automatic_destroy.h"
#include "game/flow/follow_object.h"
#include "game/flow/game_manager.h"
#include "game/flow/initialization.h"
#include "game/flow/rotation.h"

namespace vs {

void RegisterFlowComponents(eng::ComponentRegistry& registry) {
    registry.Register<GameManager>("GameManager");
    registry.Register<Initialization>(
        "Initialization", eng::FieldTable{ENG_FIELD(Initialization, logo), ENG_FIELD(Initialization, sdkBinding)});
    registry.Register<AutomaticDestroy>("AutomaticDestroy", eng::FieldTable{ENG_FIELD(AutomaticDestroy, time)});
    registry.Register<FollowObject>("FollowObject", eng::FieldTable{ENG_FIELD(FollowObject, target)});
    registry.Register<Rotation>("Rotation", eng::FieldTable{ENG_FIELD(Rotation, speed)});
}

}  // namespace vs
