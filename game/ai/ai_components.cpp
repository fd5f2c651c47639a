/*
 * Registers the opponent components by name, pairing most of them with a loader. Where the loader
 * is named for the player's component, the opponent's is loaded by the same function.
 */
#include "game/ai/ai_components.h"

#include "engine/resources/component_registry.h"
#include "engine/resources/field_table.h"
#include "game/ai/ai_animation.h"
#include "game/ai/ai_control.h"
#include "game/ai/ai_joint.h"
#include "game/ai/ai_match.h"
#include "game/ai/ai_physx.h"
#include "game/ai/ai_player_state_machine.h"
#include "game/ai/ai_rope.h"
#include "game/flow/template_fields.h"
#include "game/swing/body/body_components.h"
#include "game/swing/swing_components.h"

namespace vs {
namespace {

// Combines the player control's loader with one extra field, ropeTemplate, under the key "rope".
constexpr eng::FieldTable kAIControlFields{LoadPlayerControl, eng::Field<&AIControl::ropeTemplate>{"rope"}};
constexpr eng::FieldTable kStateMachineFields{ENG_FIELD(AIPlayerStateMachine, diagnosticLog)};

}  // namespace

// AIMatch is registered with a name alone, having no loader or field table here.
void RegisterAIComponents(eng::ComponentRegistry& registry) {
    registry.Register<AIControl>("AIControl", kAIControlFields);
    registry.Register<AIPhysx>("AIPhysx", LoadPlayerPhysx);
    registry.Register<AIRope>("AIRope", LoadRope);
    registry.Register<AIPlayerStateMachine>("AIPlayerStateMachine", kStateMachineFields);
    registry.Register<AIMatch>("AIMatch");
    registry.Register<AIJoint>("AIJoint", LoadPlayerJoint);
    registry.Register<AIAnimation>("AIAnimation", LoadPlayerAnimation);
}

}  // namespace vs
