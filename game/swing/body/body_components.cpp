#include "game/swing/body/body_components.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/json_fields.h"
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

// Links entry `index` of the list at fields[key] once the instance exists; `link` says whether the
// object fits.
template <class Link>
void DeferListEntry(const Json& path, const std::string& key, TemplateContext& c, Link link) {
    if (!path.is_string()) {
        eng::ReportBadField(c, key, "a list of object paths");
        return;
    }
    c.Defer([&c, key, path = path.get<std::string>(), link] {
        eng::Transform* object = c.Resolve(path);
        if (!object) {
            c.Report("field '" + key + "' names no object at '" + path + "'");
        } else if (!link(*object)) {
            c.Report("field '" + key + "': the object at '" + path + "' lacks the component");
        }
    });
}

// fields[key]: a list of object paths, each to an object with a T (or, for GameObject, any object).
template <class T>
void ReadRefList(const Json& f, const char* key, std::vector<eng::Ref<T>>& out, TemplateContext& c) {
    const Json* list = eng::FindField(f, key);
    if (!list) return;
    if (!list->is_array()) {
        eng::ReportBadField(c, key, "a list of object paths");
        return;
    }
    out.clear();
    out.reserve(list->size());
    for (const Json& path : *list) {
        DeferListEntry(path, key, c, [&out](eng::Transform& object) {
            if constexpr (std::is_same_v<T, eng::GameObject>) {
                out.emplace_back(object.gameObject());
                return true;
            } else {
                T* component = object.gameObject().GetComponent<T>();
                if (component) out.emplace_back(component);
                return component != nullptr;
            }
        });
    }
}

void ReadRecovery(const Json& f, std::vector<RecoveryObject>& out, TemplateContext& c) {
    const Json* list = eng::FindField(f, "recovery");
    if (!list) return;
    if (!list->is_array()) {
        eng::ReportBadField(c, "recovery", "a list of {target, position, eulerAngles}");
        return;
    }
    out.assign(list->size(), {});
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        if (!entry.is_object()) {
            eng::ReportBadField(c, "recovery", "a list of {target, position, eulerAngles}");
            continue;
        }
        RecoveryObject& r = out[i];
        eng::ReadVec3(entry, "position", r.position, c);
        eng::ReadVec3(entry, "eulerAngles", r.eulerAngles, c);
        eng::ReadObjectRef(entry, "target", r.target, c);
    }
}

// The limits and turning speed that the head and the chain-posed limbs share.
template <class Limb>
void LoadTurning(Limb& j, const Json& f, TemplateContext& c) {
    eng::ReadFloat(f, "minAngle", j.minAngle, c);
    eng::ReadFloat(f, "maxAngle", j.maxAngle, c);
    eng::ReadFloat(f, "flexibility", j.flexibility, c);
}

void LoadConnector(ConnectorJoint& j, const Json& f, TemplateContext& c) {
    LoadTurning(j, f, c);
    eng::ReadFloat(f, "angleCorrect", j.angleCorrect, c);
    eng::ReadBool(f, "reverseMotion", j.reverseMotion, c);
}

// A number within [min, max]; one outside keeps the field's value and is reported.
void ReadFloatIn(const Json& f, const char* key, float& out, float min, float max, TemplateContext& c) {
    float read = out;
    if (!eng::ReadFloat(f, key, read, c)) return;
    if (read >= min && read <= max) {
        out = read;
    } else {
        eng::ReportBadField(c, key, "a number from " + std::to_string(min) + " to " + std::to_string(max));
    }
}

void LoadGhostTrail(GhostTrail& g, const Json& f, TemplateContext& c) {
    eng::ReadBool(f, "openGhostTrail", g.openGhostTrail, c);
    eng::ReadColor(f, "ghostMaterial", g.ghostMaterial, c);
    // The pool holds lifeTime / intervalTime ghosts: both stay in bounds.
    ReadFloatIn(f, "intervalTime", g.intervalTime, GhostTrail::MinInterval, GhostTrail::MaxSeconds, c);
    ReadFloatIn(f, "lifeTime", g.lifeTime, 0, GhostTrail::MaxSeconds, c);
    ReadFloatIn(f, "fadeTime", g.fadeTime, 0, GhostTrail::MaxSeconds, c);
}

void LoadAfterimage(PlayerAfterimage& a, const Json& f, TemplateContext& c) {
    ReadRefList(f, "afterimage", a.afterimage, c);
    ReadRefList(f, "trailEffect", a.trailEffect, c);
}

}  // namespace

void LoadPlayerJoint(PlayerJoint& body, const Json& f, TemplateContext& c) {
    ReadRefList(f, "joints", body.joints, c);
    ReadRefList(f, "armConnector", body.armConnector, c);
    ReadRefList(f, "legConnector", body.legConnector, c);
    ReadRefList(f, "otherConnector", body.otherConnector, c);
}

void LoadPlayerAnimation(PlayerAnimation& a, const Json& f, TemplateContext& c) {
    eng::DeferObjectLink(f, "ik", c, [&a](eng::Transform& object) {
        a.ik = &object.gameObject();
        return true;
    });
    eng::ReadComponentRef<eng::Animator>(f, "animator", a.animator, c);
    ReadRefList(f, "effect", a.effect, c);
    ReadRecovery(f, a.recovery, c);
    eng::DeferObjectLink(f, "snailShell", c, [&a](eng::Transform& object) {
        a.snailShell = &object.gameObject();
        return true;
    });
    eng::ReadComponentRef<eng::Animator>(f, "snailShellAnimator", a.snailShellAnimator, c);
}

void RegisterBodyComponents(eng::ComponentRegistry& registry) {
    registry.Register<PlayerJoint>("PlayerJoint", LoadPlayerJoint);
    registry.Register<JointConnector>("JointConnector", [](JointConnector& j, const Json& f, TemplateContext& c) {
        ReadRefList(f, "joints", j.joints, c);
    });
    registry.Register<ConnectorJoint>("ConnectorJoint", LoadConnector);
    registry.Register<UpperArmJoint>("UpperArmJoint", [](UpperArmJoint& j, const Json& f, TemplateContext& c) {
        LoadConnector(j, f, c);
    });
    registry.Register<HeadJoint>("HeadJoint", LoadTurning<HeadJoint>);
    registry.Register<LinkJoint>("LinkJoint");
    registry.Register<PlayerAnimation>("PlayerAnimation", LoadPlayerAnimation);
    registry.Register<PlayerAfterimage>("PlayerAfterimage", LoadAfterimage);
    registry.Register<GhostTrail>("GhostTrail", LoadGhostTrail);
    registry.Register<TwoBoneIK>("TwoBoneIK", [](TwoBoneIK& ik, const Json& f, TemplateContext& c) {
        eng::ReadObjectRef(f, "upper", ik.upper, c);
        eng::ReadObjectRef(f, "lower", ik.lower, c);
        eng::ReadObjectRef(f, "tip", ik.tip, c);
        eng::ReadObjectRef(f, "target", ik.target, c);
    });
}

}  // namespace vs
