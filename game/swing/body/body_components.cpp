/*
 * Describes which template fields each body component accepts and registers the components under
 * their template names. A field table is a list of readers that are run with the object, its JSON
 * and the context; a reader can be a plain member, another table, a function such as ReadRecovery
 * or an object such as BoundedFloat. The last two add checks of their own and report bad values
 * through the context instead of stopping the load. The body and the animation go through named
 * loader functions, because the tables themselves are local to this file.
 */
#include "game/swing/body/body_components.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/animator.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/field_table.h"
#include "game/swing/body/connector_joint.h"
#include "game/swing/body/ghost_trail.h"
#include "game/swing/body/head_joint.h"
#include "game/swing/body/joint_connector.h"
#include "game/swing/body/link_joint.h"
#include "game/swing/body/player_afterimage.h"
#include "game/swing/body/player_animation.h"
#include "game/swing/body/player_joint.h"
#include "game/swing/body/two_bone_ik.h"
#include "game/swing/body/upper_arm_joint.h"

namespace vs {
namespace {

using eng::TemplateContext;
using Json = nlohmann::json;

// Reads the recovery list as one element per JSON entry. An absent field or one that is not a list
// leaves a.recovery as it was; an empty list clears it.
void ReadRecovery(PlayerAnimation& a, const Json& f, TemplateContext& c) {
    constexpr const char* kExpected = "a list of {target, position, eulerAngles}";
    constexpr eng::FieldTable kRecoveryFields{
        ENG_FIELD(RecoveryObject, position), ENG_FIELD(RecoveryObject, eulerAngles), ENG_FIELD(RecoveryObject, target)};
    const Json* list = eng::FindField(f, "recovery");
    if (!list) return;
    if (!list->is_array()) {
        eng::ReportBadField(c, "recovery", kExpected);
        return;
    }
    // Sized up front so that indexes match the JSON. For a list of object, number, object the
    // result has three elements: the middle one keeps its defaults and causes one report, and the
    // third is still read.
    a.recovery.assign(list->size(), {});
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        if (entry.is_object()) {
            kRecoveryFields(a.recovery[i], entry, c);
        } else {
            eng::ReportBadField(c, "recovery", kExpected);
        }
    }
}

// The limits and turning speed that the head and the chain-posed limbs share.
template <class Limb>
constexpr eng::FieldTable kTurningFields{ENG_FIELD(Limb, minAngle), ENG_FIELD(Limb, maxAngle),
                                         ENG_FIELD(Limb, flexibility)};

// The shared turning table is nested as a single entry, so a limit added there reaches the
// connectors and the head together.
constexpr eng::FieldTable kConnectorFields{kTurningFields<ConnectorJoint>, ENG_FIELD(ConnectorJoint, angleCorrect),
                                           ENG_FIELD(ConnectorJoint, reverseMotion)};

// A number within [min, max]; one outside keeps the field's value and is reported.
template <auto Member>
struct BoundedFloat {
    // Used both to look the value up and to name the field in a report, so it must match the
    // template's spelling. Both bounds are inclusive.
    std::string_view key;
    float min, max;

    template <class C>
    void operator()(C& object, const Json& f, TemplateContext& c) const {
        // Read into a copy first, so that an out-of-range number never reaches the object. If
        // ReadFloat returns false the member stays untouched.
        float read = object.*Member;
        if (!eng::ReadFloat(f, key, read, c)) return;
        if (read >= min && read <= max) {
            object.*Member = read;
        } else {
            // std::to_string prints six decimals, so an upper bound of 5 is reported as 5.000000.
            eng::ReportBadField(c, key, "a number from " + std::to_string(min) + " to " + std::to_string(max));
        }
    }
};

// The pool holds lifeTime / intervalTime ghosts: both stay in bounds.
constexpr eng::FieldTable kGhostTrailFields{
    ENG_FIELD(GhostTrail, openGhostTrail),
    ENG_FIELD(GhostTrail, ghostMaterial),
    BoundedFloat<&GhostTrail::intervalTime>{"intervalTime", GhostTrail::MinInterval, GhostTrail::MaxSeconds},
    BoundedFloat<&GhostTrail::lifeTime>{"lifeTime", 0, GhostTrail::MaxSeconds},
    BoundedFloat<&GhostTrail::fadeTime>{"fadeTime", 0, GhostTrail::MaxSeconds},
};

constexpr eng::FieldTable kPlayerJointFields{ENG_FIELD(PlayerJoint, joints), ENG_FIELD(PlayerJoint, armConnector),
                                             ENG_FIELD(PlayerJoint, legConnector),
                                             ENG_FIELD(PlayerJoint, otherConnector)};

constexpr eng::FieldTable kJointConnectorFields{ENG_FIELD(JointConnector, joints)};

// ReadRecovery stands among the members as a reader of its own, because its list of objects needs
// a check for each entry.
constexpr eng::FieldTable kPlayerAnimationFields{
    ENG_FIELD(PlayerAnimation, ik),         ENG_FIELD(PlayerAnimation, animator),
    ENG_FIELD(PlayerAnimation, effect),     ReadRecovery,
    ENG_FIELD(PlayerAnimation, snailShell), ENG_FIELD(PlayerAnimation, snailShellAnimator),
};

constexpr eng::FieldTable kAfterimageFields{ENG_FIELD(PlayerAfterimage, afterimage),
                                            ENG_FIELD(PlayerAfterimage, trailEffect)};

constexpr eng::FieldTable kTwoBoneIKFields{ENG_FIELD(TwoBoneIK, upper), ENG_FIELD(TwoBoneIK, lower),
                                           ENG_FIELD(TwoBoneIK, tip), ENG_FIELD(TwoBoneIK, target)};

}  // namespace

void LoadPlayerJoint(PlayerJoint& body, const Json& fields, TemplateContext& context) {
    kPlayerJointFields(body, fields, context);
}

void LoadPlayerAnimation(PlayerAnimation& animation, const Json& fields, TemplateContext& context) {
    kPlayerAnimationFields(animation, fields, context);
}

void RegisterBodyComponents(eng::ComponentRegistry& registry) {
    registry.Register<PlayerJoint>("PlayerJoint", LoadPlayerJoint);
    registry.Register<JointConnector>("JointConnector", kJointConnectorFields);
    registry.Register<ConnectorJoint>("ConnectorJoint", kConnectorFields);
    // Shares the connector's table, whose entries name ConnectorJoint members, so UpperArmJoint
    // has to remain usable as a ConnectorJoint.
    registry.Register<UpperArmJoint>("UpperArmJoint", kConnectorFields);
    // HeadJoint gets its own instance of the template: it has the same three member names but does
    // not derive from ConnectorJoint.
    registry.Register<HeadJoint>("HeadJoint", kTurningFields<HeadJoint>);
    // Takes no fields from the template.
    registry.Register<LinkJoint>("LinkJoint");
    registry.Register<PlayerAnimation>("PlayerAnimation", LoadPlayerAnimation);
    registry.Register<PlayerAfterimage>("PlayerAfterimage", kAfterimageFields);
    registry.Register<GhostTrail>("GhostTrail", kGhostTrailFields);
    registry.Register<TwoBoneIK>("TwoBoneIK", kTwoBoneIKFields);
}

}  // namespace vs
