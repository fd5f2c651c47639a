/*
 * Turns the JSON fields of a template into the state of colliders, rigid bodies and hinge joints.
 * Registration gives the registry one loader per component type, and each loader passes the fields
 * it finds through the component's own setters, so the setters' clamping and change tracking apply
 * to templates too. A missing or malformed field leaves the component's current value in place.
 * Colliders share a common loader before reading their own shape, and a joint's link to another
 * body is handed over as a callback instead of being read on the spot.
 */
#include "engine/physics/physics_module.h"

#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/resources/json_fields.h"

namespace eng {
namespace {

using nlohmann::json;

// These overloads let Load pick the right reader from the type of the property. A property of
// another type needs an overload here or, like the enums and the points, reading code of its own.
bool ReadValue(const json& fields, std::string_view key, bool& out, const TemplateContext& context) {
    return ReadBool(fields, key, out, context);
}
bool ReadValue(const json& fields, std::string_view key, float& out, const TemplateContext& context) {
    return ReadFloat(fields, key, out, context);
}
bool ReadValue(const json& fields, std::string_view key, Vec2& out, const TemplateContext& context) {
    return ReadVec2(fields, key, out, context);
}

// Hands fields[key] to the setter when present and well-formed, starting from the current value.
template <class C, class V>
void Load(const json& fields, std::string_view key, C& component, V (C::*get)() const, void (C::*set)(V),
          const TemplateContext& context) {
    // V is deduced from the getter and the setter together, so both must use the same type by
    // value. The setter runs only after a successful read, so an absent field causes none of its
    // side effects.
    V value = (component.*get)();
    if (ReadValue(fields, key, value, context)) (component.*set)(value);
}

// The strings are what templates contain, so renaming one breaks the templates that use it.
constexpr std::pair<std::string_view, RigidbodyType2D> kBodyTypes[] = {
    {"Dynamic", RigidbodyType2D::Dynamic}, {"Kinematic", RigidbodyType2D::Kinematic}, {"Static", RigidbodyType2D::Static}};
constexpr std::pair<std::string_view, RigidbodySleepMode2D> kSleepModes[] = {
    {"NeverSleep", RigidbodySleepMode2D::NeverSleep},
    {"StartAwake", RigidbodySleepMode2D::StartAwake},
    {"StartAsleep", RigidbodySleepMode2D::StartAsleep}};

void LoadEnabled(Behaviour& component, const json& fields, const TemplateContext& context) {
    Load(fields, "enabled", component, &Behaviour::enabled, &Behaviour::SetEnabled, context);
}

// Takes the base class because Load deduces C from both the component and the member pointers, and
// the two must agree: a BoxCollider2D passed directly with a Collider2D accessor would not
// compile.
void LoadCollider(Collider2D& collider, const json& fields, const TemplateContext& context) {
    LoadEnabled(collider, fields, context);
    Load(fields, "isTrigger", collider, &Collider2D::isTrigger, &Collider2D::SetIsTrigger, context);
    Load(fields, "offset", collider, &Collider2D::offset, &Collider2D::SetOffset, context);
}

// All or nothing: one bad point rejects the whole list and the polygon keeps the outline it had.
// An empty array is well-formed and clears the outline, which leaves the collider without a shape.
void LoadPoints(PolygonCollider2D& polygon, const json& fields, const TemplateContext& context) {
    const json* points = FindField(fields, "points");
    if (!points) return;
    std::vector<Vec2> read;
    bool wellFormed = points->is_array();
    for (std::size_t i = 0; wellFormed && i < points->size(); ++i) {
        Vec2 point;
        wellFormed = ConvertJson((*points)[i], point);
        // A point that failed to convert is pushed as well, but the loop then ends and the list is
        // dropped.
        read.push_back(point);
    }
    if (wellFormed) {
        polygon.SetPoints(read);
    } else {
        ReportBadField(context, "points", "an array of [x, y] points");
    }
}

// Fields are applied in the order of this code, whatever their order in the JSON. Values still
// pass through the setters' limits, so a mass of 0 ends up as the smallest mass Rigidbody2D
// accepts.
void LoadBody(Rigidbody2D& body, const json& fields, const TemplateContext& context) {
    LoadEnabled(body, fields, context);
    RigidbodyType2D type = body.bodyType();
    if (ReadEnum(fields, "bodyType", type, kBodyTypes, context)) body.SetBodyType(type);
    RigidbodySleepMode2D sleep = body.sleepMode();
    if (ReadEnum(fields, "sleepMode", sleep, kSleepModes, context)) body.SetSleepMode(sleep);
    Load(fields, "simulated", body, &Rigidbody2D::simulated, &Rigidbody2D::SetSimulated, context);
    Load(fields, "mass", body, &Rigidbody2D::mass, &Rigidbody2D::SetMass, context);
    Load(fields, "gravityScale", body, &Rigidbody2D::gravityScale, &Rigidbody2D::SetGravityScale, context);
    Load(fields, "drag", body, &Rigidbody2D::drag, &Rigidbody2D::SetDrag, context);
    Load(fields, "angularDrag", body, &Rigidbody2D::angularDrag, &Rigidbody2D::SetAngularDrag, context);
}

void LoadHinge(HingeJoint2D& joint, const json& fields, TemplateContext& context) {
    LoadEnabled(joint, fields, context);
    Load(fields, "anchor", joint, &HingeJoint2D::anchor, &HingeJoint2D::SetAnchor, context);
    Load(fields, "connectedAnchor", joint, &HingeJoint2D::connectedAnchor, &HingeJoint2D::SetConnectedAnchor, context);
    Load(fields, "useLimits", joint, &HingeJoint2D::useLimits, &HingeJoint2D::SetUseLimits, context);
    Load(fields, "referenceAngle", joint, &HingeJoint2D::referenceAngle, &HingeJoint2D::SetReferenceAngle, context);
    // Both limits share one setter, so a missing one is filled in from the joint: with limits of
    // -30 and 30, a template giving only upperAngle 45 sets -30 and 45.
    float lower = joint.lowerAngle(), upper = joint.upperAngle();
    const bool readLower = ReadFloat(fields, "lowerAngle", lower, context);
    const bool readUpper = ReadFloat(fields, "upperAngle", upper, context);
    // Both reads are done before this test; calling them inside the || would skip upperAngle
    // whenever lowerAngle was present.
    if (readLower || readUpper) joint.SetLimits(lower, upper);
    // The callback holds the joint by reference, so the joint must stay alive at the same address
    // until the link is resolved. It returns false when the object has no Rigidbody2D, and the
    // joint's connected body is then left as it was.
    DeferObjectLink(fields, "connectedBody", context, [&joint](Transform& object) {
        Rigidbody2D* body = object.gameObject().GetComponent<Rigidbody2D>();
        if (body) joint.SetConnectedBody(body);
        return body != nullptr;
    });
}

}  // namespace

// The names given here are the component names templates use. Each collider loader reads the
// shared fields first, then the ones that define its shape.
void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Register<BoxCollider2D>("BoxCollider2D", [](BoxCollider2D& box, const json& fields, TemplateContext& context) {
        LoadCollider(box, fields, context);
        Load(fields, "size", box, &BoxCollider2D::size, &BoxCollider2D::SetSize, context);
    });
    registry.Register<CircleCollider2D>("CircleCollider2D",
                                        [](CircleCollider2D& circle, const json& fields, TemplateContext& context) {
                                            LoadCollider(circle, fields, context);
                                            Load(fields, "radius", circle, &CircleCollider2D::radius,
                                                 &CircleCollider2D::SetRadius, context);
                                        });
    registry.Register<PolygonCollider2D>("PolygonCollider2D",
                                         [](PolygonCollider2D& polygon, const json& fields, TemplateContext& context) {
                                             LoadCollider(polygon, fields, context);
                                             LoadPoints(polygon, fields, context);
                                         });
    // Bodies and joints have no variants with shared fields, so their loaders are registered
    // directly.
    registry.Register<Rigidbody2D>("Rigidbody2D", LoadBody);
    registry.Register<HingeJoint2D>("HingeJoint2D", LoadHinge);
}

}  // namespace eng
