#pragma once
// Hooks the jointed body, its animation and afterimage into templates. The field loaders of the
// body and the animation are shared with the opponents' versions of them.
#include <nlohmann/json_fwd.hpp>

namespace eng {
class ComponentRegistry;
class TemplateContext;
}  // namespace eng

namespace vs {

class PlayerJoint;
class PlayerAnimation;

// "PlayerJoint", "JointConnector", "ConnectorJoint", "UpperArmJoint", "HeadJoint", "LinkJoint",
// "PlayerAnimation", "PlayerAfterimage", "GhostTrail", "TwoBoneIK".
void RegisterBodyComponents(eng::ComponentRegistry& registry);

// "joints", "armConnector", "legConnector", "otherConnector": lists of object paths.
void LoadPlayerJoint(PlayerJoint& body, const nlohmann::json& fields, eng::TemplateContext& context);
// "ik", "animator", "effect", "recovery" ([{"target", "position", "eulerAngles"}]), "snailShell",
// "snailShellAnimator".
void LoadPlayerAnimation(PlayerAnimation& animation, const nlohmann::json& fields, eng::TemplateContext& context);

}  // namespace vs
