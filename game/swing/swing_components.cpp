/*
 * Maps template JSON onto the members of the swing's components. The field tables say which
 * members a template may set, and RegisterSwingComponents binds a component name to a table or to
 * one of the Load functions. Those functions wrap their tables so that code outside this file can
 * apply the same fields.
 */
#include "game/swing/swing_components.h"

#include <nlohmann/json.hpp>

#include "engine/render/camera.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/field_table.h"
#include "game/flow/template_fields.h"
#include "game/swing/body/body_components.h"
#include "game/swing/camera_control.h"
#include "game/swing/player_control.h"
#include "game/swing/player_physx.h"
#include "game/swing/rope.h"
#include "game/swing/rope_point.h"

namespace vs {
namespace {

using eng::TemplateContext;
using Json = nlohmann::json;

constexpr eng::FieldTable kPointFields{ENG_FIELD(PhysxPoint, isKinematic), ENG_FIELD(PhysxPoint, parent)};

// Starts with the point fields, so the body accepts isKinematic and parent as well as its own
// settings.
constexpr eng::FieldTable kPlayerPhysxFields{kPointFields,
                                             ENG_FIELD(PlayerPhysx, sprintAngle),
                                             ENG_FIELD(PlayerPhysx, sprintWaitTime),
                                             ENG_FIELD(PlayerPhysx, spriteHeigth),
                                             ENG_FIELD(PlayerPhysx, rotationSpeed),
                                             ENG_FIELD(PlayerPhysx, headTrans)};

// The sound configuration is built from more than one key, so this reader gets the whole JSON
// object instead of a single field.
void ReadRoleSounds(PlayerControl& p, const Json& f, TemplateContext& c) {
    p.soundConfig = ReadRoleSoundConfig(f, {c.resources(), c.templateName()});
}

constexpr eng::FieldTable kPlayerControlFields{ENG_FIELD(PlayerControl, dust), ReadRoleSounds};

// The pool of points is not listed: Rope::SetUpPool collects it from the child objects.
constexpr eng::FieldTable kRopeFields{ENG_FIELD(Rope, launchSpeed), ENG_FIELD(Rope, effect)};

constexpr eng::FieldTable kCameraControlFields{
    ENG_FIELD(CameraControl, effectCamera), ENG_FIELD(CameraControl, xOffset),
    ENG_FIELD(CameraControl, yOffset),      ENG_FIELD(CameraControl, z),
    ENG_FIELD(CameraControl, menuPos),      ENG_FIELD(CameraControl, shopPos),
    ENG_FIELD(CameraControl, shopSize),     ENG_FIELD(CameraControl, shakeAmount),
    ENG_FIELD(CameraControl, lerpAmount)};

}  // namespace

void LoadPlayerPhysx(PlayerPhysx& physx, const Json& fields, TemplateContext& context) {
    kPlayerPhysxFields(physx, fields, context);
}
void LoadPlayerControl(PlayerControl& control, const Json& fields, TemplateContext& context) {
    kPlayerControlFields(control, fields, context);
}
void LoadRope(Rope& rope, const Json& fields, TemplateContext& context) {
    kRopeFields(rope, fields, context);
}

// The strings are the names templates use for these components, so changing one means changing the
// templates too.
void RegisterSwingComponents(eng::ComponentRegistry& registry) {
    registry.Register<PlayerPhysx>("PlayerPhysx", LoadPlayerPhysx);
    registry.Register<PlayerControl>("PlayerControl", LoadPlayerControl);
    registry.Register<Rope>("Rope", LoadRope);
    // A rope point adds no fields of its own, so the shared table serves directly.
    registry.Register<RopePoint>("RopePoint", kPointFields);
    registry.Register<CameraControl>("CameraControl", kCameraControlFields);
    RegisterBodyComponents(registry);
}

}  // namespace vs
