// The match place: how the opponents are classed against the player's distance, and the place
// and delay drawn from those classes.
#include "game/flow/match_place.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/random.h"

namespace vs {
namespace {

// The cases are written relative to this distance, so the limit at 75 behind is exact: 500 - 75 is
// 425, which a float holds without rounding.
constexpr float kPlayer = 500;

// One opponent is classed at a time, so checking the four counts also proves that it is not
// counted twice. The expected counts read deadBehind, deadAhead, near, far.
TEST(MatchPlaceTest, EachOpponentFallsIntoOneClassInTheOrderTheyAreTested) {
    struct Case {
        const char* what;
        OpponentStanding opponent;
        OpponentClasses expected;
    };
    // Near needs a gap strictly below 75, so 425.1 is near and 425 is far; being ahead is near
    // too. A fallen opponent exactly level is neither short nor further on and ends up in far,
    // although the gap is 0.
    const Case cases[] = {
        {"fell short", {420, true}, {1, 0, 0, 0}},
        {"fell further on", {510, true}, {0, 1, 0, 0}},
        {"fell level with the player", {kPlayer, true}, {0, 0, 0, 1}},
        {"racing just behind", {kPlayer - 74.9f, false}, {0, 0, 1, 0}},
        {"racing ahead", {600, false}, {0, 0, 1, 0}},
        {"racing exactly 75 behind", {kPlayer - 75, false}, {0, 0, 0, 1}},
        {"racing far behind", {kPlayer - 200, false}, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        const OpponentClasses got = ClassifyOpponents(kPlayer, std::vector<OpponentStanding>{c.opponent});
        EXPECT_EQ(got.deadBehind, c.expected.deadBehind) << c.what;
        EXPECT_EQ(got.deadAhead, c.expected.deadAhead) << c.what;
        EXPECT_EQ(got.near, c.expected.near) << c.what;
        EXPECT_EQ(got.far, c.expected.far) << c.what;
    }
}

TEST(MatchPlaceTest, AllOpponentsFallenShortIsFirstPlaceAtOnce) {
    const std::vector<OpponentStanding> opponents{{100, true}, {300, true}, {499, true}};
    eng::Random random(1);
    const MatchPlace place = DecideMatchPlace(ClassifyOpponents(kPlayer, opponents), 3, random);
    EXPECT_TRUE(place.announcedAtOnce);
    EXPECT_EQ(place.place, 1);
    EXPECT_TRUE(place.won());
}

TEST(MatchPlaceTest, OneNearOneAheadOneFarIsThirdAfterTenSeconds) {
    // At 450 the first is near, the second fell 200 further on, and the third at 300 is far. With
    // a single far opponent the draw has one outcome, so the seed cannot change the place.
    const std::vector<OpponentStanding> opponents{{kPlayer - 50, false}, {700, true}, {kPlayer - 200, false}};
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        eng::Random random(seed);
        const MatchPlace place = DecideMatchPlace(ClassifyOpponents(kPlayer, opponents), 3, random);
        EXPECT_FALSE(place.announcedAtOnce);
        EXPECT_EQ(place.place, 3) << "seed " << seed;
        EXPECT_EQ(place.delaySeconds, 10) << "the range 10 to 11 holds only 10";
        EXPECT_FALSE(place.won());
    }
}

TEST(MatchPlaceTest, DelaysStayWholeSecondsFromTenAndPlacesBetweenOneAndFour) {
    struct Case {
        OpponentClasses classes;
        int longestDelay;  // exclusive
        std::set<int> places;
    };
    // The places fit 1 + deadAhead + near + a draw from 0 up to, not including, far: two near and
    // two far give 3 or 4. The delay limits fit 10 s per near opponent plus 1 s per far one, so
    // the same case ends below 22.
    const Case cases[] = {
        {{0, 0, 3, 0}, 30, {4}},          // three close behind: last, announced within 10 to 29 s
        {{0, 0, 0, 3}, 11, {1, 2, 3}},    // all far behind: the range runs backwards, so 10 s
        {{0, 3, 0, 0}, 11, {4}},          // all fell further on
        {{2, 0, 0, 1}, 11, {1}},          // one far behind and the rest fell short: first
        {{0, 0, 2, 2}, 22, {3, 4}},
    };
    for (const Case& c : cases) {
        std::set<int> places;
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            eng::Random random(seed);
            const MatchPlace place = DecideMatchPlace(c.classes, 3, random);
            EXPECT_GE(place.delaySeconds, 10);
            EXPECT_LT(place.delaySeconds, c.longestDelay);
            places.insert(place.place);
        }
        // Comparing whole sets checks both ways: no place outside the expected ones came up, and
        // 200 seeds reached every expected one.
        EXPECT_EQ(places, c.places) << "near " << c.classes.near << ", far " << c.classes.far;
    }
}

}  // namespace
}  // namespace vs
