#pragma once
// Hooks the physics module into templates.
namespace eng {

class ComponentRegistry;

// Template components, fields named after the C++ accessors:
//   "BoxCollider2D"     size [w, h], offset [x, y], isTrigger, enabled
//   "CircleCollider2D"  radius, offset, isTrigger, enabled
//   "PolygonCollider2D" points [[x, y], ...], offset, isTrigger, enabled
//   "Rigidbody2D"       bodyType ("Dynamic", "Kinematic", "Static"), simulated, mass,
//                       gravityScale, drag, angularDrag,
//                       sleepMode ("NeverSleep", "StartAwake", "StartAsleep"), enabled
//   "HingeJoint2D"      connectedBody (path of an object of the same template that has a
//                       Rigidbody2D), anchor, connectedAnchor, useLimits, lowerAngle, upperAngle,
//                       referenceAngle, enabled
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace eng
