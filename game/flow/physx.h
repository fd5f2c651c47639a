#pragma once
// Global settings of the game's own point-mass physics.
#include "engine/core/math.h"

namespace vs {

struct Physx {
    // While set, the motion model, the rope and the limbs do not advance.
    static inline bool Pause = false;
    // Multiplier of the flight clocks.
    static inline float MotionSpeed = 1;
    // One simulation step per rendered frame, whatever the real frame time: every velocity in the
    // game is a displacement per step.
    static constexpr float Time = 0.015f;
    static constexpr eng::Vec2 Gravity{0, -10};
};

enum class Motion { Not = 0, UniformFallMotion = 1, ProjectileMotion = 2, RopeMotion = 3, SprintMotion = 4 };

// Coordinate space of a force: world axes, or the point's own rotation.
enum class Space { World = 0, Self = 1 };

}  // namespace vs
