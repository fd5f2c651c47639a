/*
 * Drives the daily missions against an open save, with the current day supplied by the test.
 * GetEverydayMission compares that day with the saved date, starts a new day if they differ, and
 * fills six slots from the catalogue. CheckEverydayMission turns the day's statistics into
 * finished flags, and Receive and OpenChest pay out on those flags and record the payment in the
 * save. Manager and save share this state, so the tests fill the slots first and then change
 * statistics directly in the save.
 */
#include "game/progress/everyday_mission_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/progress/game_save.h"
#include "tests/support/game_scene.h"
#include "tests/support/log_capture.h"
#include "tests/support/open_save.h"

namespace vs {
namespace {

constexpr CalendarDay kToday{2027, 1, 4};

// Positional shorthand for a catalogue entry; a field not passed here keeps the default of
// EverydayMissionItem.
EverydayMissionItem Mission(int id, MissionType type, float target, RewardType rewardType, int reward) {
    EverydayMissionItem item;
    item.id = id;
    item.type = type;
    item.missionTarget = target;
    item.rewardType = rewardType;
    item.reward = reward;
    return item;
}

// Members are built in declaration order, so the scene exists before the save and the manager
// placed in it. The constructor body runs after all of them and can therefore fill the catalogue
// through the manager.
class EverydayMissionManagerTest : public ::testing::Test {
protected:
    EverydayMissionManagerTest() {
        // Ids equal positions, so a test can expect id k in slot k. The order also fixes which
        // slot a test uses: 0 is done by logging in, 4 and 5 each need 10 and pay diamonds.
        missions.everydayMissionConfig.missions = {
            Mission(0, MissionType::Login, 1, RewardType::Coin, 50),
            Mission(1, MissionType::Distance, 300, RewardType::Coin, 100),
            Mission(2, MissionType::DistanceTotal, 1000, RewardType::Coin, 150),
            Mission(3, MissionType::PlayNumber, 5, RewardType::Coin, 80),
            Mission(4, MissionType::PlayTime, 10, RewardType::Diamond, 5),
            Mission(5, MissionType::SpecialThing, 10, RewardType::Diamond, 7),
            // Never offered: every day has the first six.
            Mission(6, MissionType::Login, 1, RewardType::Coin, 999),
        };
        // The callback reads the member at each call, so a test moves the clock by assigning to
        // it.
        missions.today = [this] { return today; };
    }

    testing::GameScene game;
    testing::OpenSave save{game};
    EverydayMissionManager& missions = game.scene.CreateObject("Missions").AddComponent<EverydayMissionManager>();
    CalendarDay today = kToday;
    eng::test::LogCapture log;
};


// The save as it stood before a launch: the last start's date and counters, a day of play.
struct Before {
    std::string date;
    int streak = 0;
};

// Each case begins with a used save, so every reset has something to undo. A saved date exactly
// one day back extends the streak, 4 to 5 for example; in the other cases, a later or unreadable
// date included, it restarts at 1.
TEST_F(EverydayMissionManagerTest, ANewDayStartsTheStreakTheDayAndTheMissionsAfresh) {
    struct Case {
        const char* what;
        Before before;
        int streak;
        // Cases that leave this out run on 4 January 2027; the one crossing the year needs 1
        // January.
        CalendarDay now = kToday;
    };
    const Case cases[] = {
        {"first launch ever", {"", 0}, 1},
        {"yesterday", {"01/03/2027", 4}, 5},
        {"yesterday, across a year", {"12/31/2026", 9}, 10, {2027, 1, 1}},
        {"three days back", {"01/01/2027", 4}, 1},
        {"tomorrow: a clock set back", {"01/05/2027", 4}, 1},
        {"a date in another form", {"2027-01-03", 4}, 1},
        {"no date at all", {"yesterday", 4}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        today = c.now;
        save->SetDate(c.before.date);
        save->SetContinuousLogin(c.before.streak);
        // The login count goes from 7 to 8 in every case, whether or not the streak survives.
        save->SetLogin(7);
        save->SetStat(Period::Today, Stat::Distance, 2500);
        save->SetStat(Period::Today, Stat::PlayNumber, 9);
        // A lifetime count, which must still read 40 once the day's counts are back at 0.
        save->SetStat(Period::Total, Stat::PlayNumber, 40);
        // The ids are stored in reverse and marked collected: slot 0 holds 5, slot 5 holds 0, and
        // no slot holds its own index. Finding id k in slot k afterwards proves that the slots
        // were filled anew.
        for (int k = 0; k < 6; ++k) save->SetEverydayMission(k, 5 - k, true);
        for (int k = 0; k < 3; ++k) save->SetProgressReward(k, true);
        // Drops the lines of earlier cases, so the search for the new-day line below sees this
        // launch alone.
        log.Clear();

        missions.GetEverydayMission();

        EXPECT_EQ(save->continuousLogin(), c.streak);
        EXPECT_EQ(save->login(), 8);
        EXPECT_EQ(save->date(), FormatSaveDate(c.now));
        EXPECT_EQ(save->stat(Period::Today, Stat::Distance), 0);
        EXPECT_EQ(save->stat(Period::Today, Stat::PlayNumber), 0);
        EXPECT_EQ(save->stat(Period::Total, Stat::PlayNumber), 40);
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(save->GetEverydayMissionId(k), k);
            EXPECT_FALSE(save->GetEverydayMissionReceive(k));
            ASSERT_TRUE(missions.missions[k]);
            EXPECT_EQ(missions.missions[k]->id, k);
            // The login mission is done by starting the game; the rest wait for the day's play.
            EXPECT_EQ(missions.isFinish[k], k == 0);
        }
        for (int k = 0; k < 3; ++k) EXPECT_FALSE(save->GetProgressReward(k));
        EXPECT_NE(std::find(log.lines().begin(), log.lines().end(), "新的一天"), log.lines().end());
    }
}

// The first call stores today's date, so the second one finds the same day and must leave streak,
// login count and collected marks as they are.
TEST_F(EverydayMissionManagerTest, TheSameDayTwiceKeepsWhatWasCollectedAndReadsTheDaysPlay) {
    missions.GetEverydayMission();
    save->SetEverydayMission(0, true);
    save->SetProgressReward(0, true);
    // A best distance of 320 finishes slot 1, whose target is 300, while the day's 900 stays short
    // of the 1000 that slot 2 asks for.
    save->SetStat(Period::Today, Stat::BestDistance, 320);
    save->SetStat(Period::Today, Stat::Distance, 900);
    const int streak = save->continuousLogin(), login = save->login();
    log.Clear();

    // Clearing the flags imitates a restart: the second call has to work them out again from the
    // save.
    missions.isFinish = {};
    missions.GetEverydayMission();

    EXPECT_EQ(save->continuousLogin(), streak);
    EXPECT_EQ(save->login(), login);
    EXPECT_TRUE(save->GetEverydayMissionReceive(0));
    EXPECT_TRUE(save->GetProgressReward(0));
    EXPECT_EQ(missions.isFinish, (std::array<bool, 6>{true, true, false, false, false, false}));
    EXPECT_EQ(std::find(log.lines().begin(), log.lines().end(), "新的一天"), log.lines().end());
}

// Ids 99 and -1 match no catalogue entry, so each slot falls back to the entry at its own index.
// The collected mark of slot 3 stays, or its mission could be paid a second time that day.
TEST_F(EverydayMissionManagerTest, ASlotNamingNoMissionOffersItsOwnEntryAndKeepsTheDay) {
    missions.GetEverydayMission();
    save->SetEverydayMission(3, 99, true);
    save->SetEverydayMission(4, -1, false);
    missions.GetEverydayMission();
    ASSERT_TRUE(missions.missions[3] && missions.missions[4]);
    EXPECT_EQ(missions.missions[3]->id, 3);
    EXPECT_EQ(missions.missions[4]->id, 4);
    EXPECT_TRUE(save->GetEverydayMissionReceive(3));
}

// Four entries fill slots 0 to 3. Slots 4 and 5 stay empty, and both the check and Receive have to
// cope with that.
TEST_F(EverydayMissionManagerTest, ACatalogueShortOfSixLeavesTheMissingSlotsEmptyAndUnfinished) {
    missions.everydayMissionConfig.missions.resize(4);
    missions.GetEverydayMission();
    EXPECT_TRUE(missions.missions[3]);
    EXPECT_FALSE(missions.missions[4] || missions.missions[5]);
    // Far more than the PlayTime mission usually found in slot 4 would need, so an unset flag
    // shows that the empty slot was passed over.
    save->SetStat(Period::Today, Stat::PlayTime, 1000);
    missions.CheckEverydayMission();
    EXPECT_FALSE(missions.isFinish[4] || missions.isFinish[5]);
    EXPECT_FALSE(missions.Receive(4, 1));
}

// Targets are inclusive: 9 of 10 leaves slot 4 open, 10 finishes it.
TEST_F(EverydayMissionManagerTest, TheCheckAfterARunFinishesWhatTheDaysStatisticsReached) {
    missions.GetEverydayMission();
    save->SetStat(Period::Today, Stat::PlayTime, 9);
    missions.CheckEverydayMission();
    EXPECT_FALSE(missions.isFinish[4]);
    save->SetStat(Period::Today, Stat::PlayTime, 10);
    save->SetStat(Period::Today, Stat::SpecialThing, 10);
    missions.CheckEverydayMission();
    EXPECT_TRUE(missions.isFinish[4]);
    EXPECT_TRUE(missions.isFinish[5]);
    // Finished stays finished for the day.
    save->SetStat(Period::Today, Stat::PlayTime, 0);
    missions.CheckEverydayMission();
    EXPECT_TRUE(missions.isFinish[4]);
}

// The payment is the reward times the multiple: mission 0 gives 50 coins, so a multiple of 2 adds
// 100. A refused call returns false and changes no balance.
TEST_F(EverydayMissionManagerTest, CollectingPaysOnceInItsCurrencyTimesTheMultiple) {
    missions.GetEverydayMission();
    EXPECT_EQ(missions.GetUnclaimedMissionNumber(), 1);
    int raised = 0;
    const eng::Subscription counted = missions.onMissionReceive.Listen([&] { ++raised; });
    const int coins = save->coin();

    EXPECT_TRUE(missions.Receive(0, 2));
    EXPECT_EQ(save->coin(), coins + 100);
    EXPECT_TRUE(save->GetEverydayMissionReceive(0));
    EXPECT_EQ(missions.GetUnclaimedMissionNumber(), 0);
    EXPECT_FALSE(missions.Receive(0, 1));
    EXPECT_EQ(save->coin(), coins + 100);
    // Not finished yet: nothing to collect.
    EXPECT_FALSE(missions.Receive(5, 1));

    save->SetStat(Period::Today, Stat::SpecialThing, 10);
    missions.CheckEverydayMission();
    const int diamonds = save->diamond();
    EXPECT_TRUE(missions.Receive(5, 1));
    EXPECT_EQ(save->diamond(), diamonds + 7);
    EXPECT_EQ(save->coin(), coins + 100);
    // Slots 0 and 5 were paid; the refused calls raised no event.
    EXPECT_EQ(raised, 2);
    // One step past each end of the slots 0 to 5.
    for (int bad : {-1, 6}) EXPECT_FALSE(missions.Receive(bad, 1));
}

// Chest k needs 2 * (k + 1) finished missions, so chest 1 opens at 4 and stays shut at 3. The
// flags are set by hand, which keeps statistics out of the count.
TEST_F(EverydayMissionManagerTest, ChestsOpenAtTwoFourAndSixFinishedMissionsOnceADay) {
    missions.GetEverydayMission();
    struct Case {
        int finished;
        std::array<bool, 3> open;
    };
    const Case cases[] = {
        {0, {false, false, false}}, {1, {false, false, false}}, {2, {true, false, false}}, {3, {true, false, false}},
        {4, {true, true, false}},   {5, {true, true, false}},   {6, {true, true, true}},
    };
    for (const Case& c : cases) {
        missions.isFinish = {};
        for (int k = 0; k < c.finished; ++k) missions.isFinish[k] = true;
        EXPECT_EQ(missions.FinishedCount(), c.finished);
        for (int chest = 0; chest < 3; ++chest) {
            EXPECT_EQ(missions.CanOpenChest(chest), c.open[chest]) << c.finished << " finished, chest " << chest;
        }
    }
    // The last case left all six missions finished, so from here on only a chest's own opened mark
    // can refuse it.
    const int coins = save->coin(), diamonds = save->diamond();
    std::vector<int> opened;
    const eng::Subscription told = missions.onChestOpened.Listen([&](int chest) { opened.push_back(chest); });
    EXPECT_TRUE(missions.OpenChest(2, RewardType::Diamond, 20));
    EXPECT_EQ(save->diamond(), diamonds + 20);
    EXPECT_TRUE(save->GetProgressReward(2));
    EXPECT_FALSE(missions.OpenChest(2, RewardType::Diamond, 20));
    EXPECT_EQ(save->diamond(), diamonds + 20);
    EXPECT_TRUE(missions.OpenChest(0, RewardType::Coin, 100));
    EXPECT_EQ(save->coin(), coins + 100);
    // A chest holding less than nothing takes nothing away.
    EXPECT_TRUE(missions.OpenChest(1, RewardType::Coin, -50));
    EXPECT_EQ(save->coin(), coins + 100);
    // Listed in the order of opening: the refused second try of chest 2 is absent, and the chest
    // that paid nothing is still reported.
    EXPECT_EQ(opened, (std::vector<int>{2, 0, 1}));
}

}  // namespace
}  // namespace vs
