#pragma once
// Hooks the swing's point masses, the rope, the player's control, the camera and the jointed body
// into templates. The field loaders of the player's physics, control and rope also load the
// opponents' versions of them.
#include <nlohmann/json_fwd.hpp>

namespace eng {
class ComponentRegistry;
class TemplateContext;
}  // namespace eng

namespace vs {

class PlayerControl;
class PlayerPhysx;
class Rope;

// "PlayerPhysx", "PlayerControl", "Rope", "RopePoint", "CameraControl" and the body's components.
void RegisterSwingComponents(eng::ComponentRegistry& registry);

// "isKinematic", "parent" (a PhysxBase's path), "sprintAngle", "sprintWaitTime", "spriteHeigth",
// "rotationSpeed", "headTrans" (an object's path).
void LoadPlayerPhysx(PlayerPhysx& physx, const nlohmann::json& fields, eng::TemplateContext& context);
// "dust" (a template path) and the role's sounds ("ropeLaunch", "fall").
void LoadPlayerControl(PlayerControl& control, const nlohmann::json& fields, eng::TemplateContext& context);
// "launchSpeed", "effect" (a template path).
void LoadRope(Rope& rope, const nlohmann::json& fields, eng::TemplateContext& context);

}  // namespace vs
