#pragma once
// An opponent's difficulty and what it changes: when it lets go of its rope, how far it looks for
// the next target and how long a bullet stuns it.
#include <cstdint>

namespace eng {
class Random;
}

namespace vs {

enum class AILevel : std::int32_t { Simple = 0, Middle = 1, Hard = 2 };

// Where on the swing an opponent lets go: at the angle (radians from straight down), once it has
// made more forward swings than the cycle count or swings faster than the squared speed.
struct ReleasePoint {
    int nextCycle = 0;
    float nextAngle = 0;
    float nextVelocity = 0;
};

ReleasePoint ChooseReleasePoint(AILevel level, eng::Random& random);
// How far ahead (and behind) it looks for something to hook.
float SearchReach(AILevel level);
// Seconds it stays helpless after a bullet hit.
float StunSeconds(AILevel level, eng::Random& random);
// Each level equally likely.
AILevel RandomLevel(eng::Random& random);

}  // namespace vs
