/*
 * Tells the component registry which types templates can name and which of their members templates
 * can set. Each field table lists the settable members of one class and is handed over along with
 * the class's name.
 */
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
namespace {

// A member left out of its table cannot be set from a template and keeps its default.
constexpr eng::FieldTable kInitializationFields{ENG_FIELD(Initialization, logo), ENG_FIELD(Initialization, sdkBinding)};
constexpr eng::FieldTable kAutomaticDestroyFields{ENG_FIELD(AutomaticDestroy, time)};
constexpr eng::FieldTable kFollowObjectFields{ENG_FIELD(FollowObject, target)};
constexpr eng::FieldTable kRotationFields{ENG_FIELD(Rotation, speed)};

}  // namespace

void RegisterFlowComponents(eng::ComponentRegistry& registry) {
    // Registered without a table, as it takes no fields from templates.
    registry.Register<GameManager>("GameManager");
    registry.Register<Initialization>("Initialization", kInitializationFields);
    registry.Register<AutomaticDestroy>("AutomaticDestroy", kAutomaticDestroyFields);
    registry.Register<FollowObject>("FollowObject", kFollowObjectFields);
    registry.Register<Rotation>("Rotation", kRotationFields);
}

}  // namespace vs
