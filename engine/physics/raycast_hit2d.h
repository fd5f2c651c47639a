#pragma once
// What Physics2D::Raycast reports: the first collider on the ray, where and how far along it.
#include "engine/core/math.h"

namespace eng {

class Collider2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // null when nothing was hit
    Transform* transform = nullptr;  // the hit collider's transform
    Vec2 point;                      // world point of the hit
    Vec2 normal;                     // unit surface normal there; minus the direction for a ray that
                                     // starts inside the collider, zero for a point query
    float distance = 0;              // from the origin to point
    float fraction = 0;              // distance over the length cast

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace eng
