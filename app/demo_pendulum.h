#pragma once
// Swings an object on a rope below a fixed anchor, and keeps the rope's line on it.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/line_renderer.h"

namespace vs {

class DemoPendulum : public eng::Behaviour {
public:
    eng::Vec2 anchor;
    float length = 2.5f;
    float amplitudeDegrees = 40;
    float periodSeconds = 2.4f;
    eng::Ref<eng::Transform> swinger;
    eng::Ref<eng::LineRenderer> rope;

    void Start() override { Place(); }
    void Update() override { Place(); }

private:
    void Place();
};

}  // namespace vs
