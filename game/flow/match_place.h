#pragma once
// The player's place at the end of a match, from where the opponents stand when the player dies.
#include <span>

namespace eng {
class Random;
}

namespace vs {

// An opponent as the match ends: where it is (world x) and whether it has fallen.
struct OpponentStanding {
    float x = 0;
    bool isDead = false;
};

// Opponents are classed in this order, each into exactly one class.
struct OpponentClasses {
    int deadBehind = 0;  // fallen short of the player's distance
    int deadAhead = 0;   // fallen past it
    int near = 0;        // still racing, less than kNearDistance behind (or ahead)
    int far = 0;         // still racing further behind; a fallen one level with the player too
};

inline constexpr float kNearDistance = 75;

OpponentClasses ClassifyOpponents(float playerDistance, std::span<const OpponentStanding> opponents);

struct MatchPlace {
    int place = 1;  // 1 to 4
    // Every opponent fell short: first place is shown at once. Otherwise the place is announced
    // after delaySeconds of real time.
    bool announcedAtOnce = false;
    int delaySeconds = 0;
    bool won() const { return place == 1; }
};

// Draws the delay and then the place from the shared generator, in that order.
MatchPlace DecideMatchPlace(const OpponentClasses& classes, int aiCount, eng::Random& random);

}  // namespace vs
