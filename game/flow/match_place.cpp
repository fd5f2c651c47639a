/*
 * Turns the opponents' positions at the player's death into a place and an announcement delay.
 * Opponents are first sorted into classes, and the place is then computed from the class counts
 * plus a random share of those far behind.
 */
#include "game/flow/match_place.h"

#include <algorithm>

#include "engine/core/random.h"

namespace vs {

OpponentClasses ClassifyOpponents(float playerDistance, std::span<const OpponentStanding> opponents) {
    OpponentClasses classes;
    for (const OpponentStanding& opponent : opponents) {
        if (opponent.isDead && playerDistance > opponent.x) {
            ++classes.deadBehind;
        } else if (opponent.isDead && playerDistance < opponent.x) {
            ++classes.deadAhead;
        } else if (!opponent.isDead && opponent.x > playerDistance - kNearDistance) {
            ++classes.near;
        } else {
            ++classes.far;
        }
    }
    return classes;
}

MatchPlace DecideMatchPlace(const OpponentClasses& classes, int aiCount, eng::Random& random) {
    MatchPlace result;
    // Returns before any draw, leaving the shared generator untouched.
    if (classes.deadBehind == aiCount) {
        result.announcedAtOnce = true;
        return result;
    }
    constexpr int kShortestDelay = 10;
    // Few opponents still racing would make the range run backwards: they are announced after
    // the shortest delay.
    const int longestDelay = classes.far + 10 * classes.near;
    result.delaySeconds = longestDelay > kShortestDelay ? random.Range(kShortestDelay, longestDelay) : kShortestDelay;
    const int luck = random.Range(0, classes.far);
    result.place = std::clamp(classes.near + classes.deadAhead + luck + 1, 1, 4);
    return result;
}

}  // namespace vs
