/*
 * Keeps the numbers for each difficulty in one table and draws release points and stun times at
 * random from the chosen row.
 */
#include "game/ai/ai_level.h"

#include "engine/core/random.h"

namespace vs {
namespace {

struct LevelTable {
    float angleMin, angleMax;
    float velocityMin, velocityMax;
    int cyclesEnd;  // exclusive
    float reach;
    float stunMin, stunMax;
};

// Rows are picked by the numeric value of AILevel, so their order must match the enum.
constexpr LevelTable kLevels[] = {
    {0.75f, 1.4f, 0.02f, 0.065f, 2, 5, 1, 1.5f},
    {0.85f, 1.3f, 0.035f, 0.06f, 2, 6.5f, 0.5f, 1},
    {1, 1.25f, 0.05f, 0.055f, 1, 8.5f, 0.25f, 0.75f},
};

const LevelTable& Table(AILevel level) {
    // The unsigned cast turns a negative level into a huge index, so one comparison sends every
    // out-of-range level to row 0.
    const auto index = static_cast<std::size_t>(level);
    return kLevels[index < std::size(kLevels) ? index : 0];
}

}  // namespace

ReleasePoint ChooseReleasePoint(AILevel level, eng::Random& random) {
    const LevelTable& t = Table(level);
    ReleasePoint point;
    point.nextAngle = random.Range(t.angleMin, t.angleMax);
    point.nextVelocity = random.Range(t.velocityMin, t.velocityMax);
    // The end is exclusive: 2 gives 0 or 1, while the last row's 1 gives 0 every time.
    point.nextCycle = random.Range(0, t.cyclesEnd);
    return point;
}

float SearchReach(AILevel level) {
    return Table(level).reach;
}

float StunSeconds(AILevel level, eng::Random& random) {
    const LevelTable& t = Table(level);
    return random.Range(t.stunMin, t.stunMax);
}

AILevel RandomLevel(eng::Random& random) {
    return static_cast<AILevel>(random.Range(0, 3));
}

}  // namespace vs
