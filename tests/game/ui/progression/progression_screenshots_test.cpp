// The achievement and mission windows in both languages on a wide screen and a tablet: the strip
// swinging in, the strip settled, a card just collected, and the missions with a chest open and a
// row collected. Pictures to look at; the layout test checks the shapes.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "game/ui/progression/everyday_mission_item_ui.h"
#include "game/ui/progression/progress_reward.h"
#include "game/ui/progression/progress_reward_item.h"
#include "tests/game/ui/progression/progression_fixture.h"
#include "tests/support/scripted_shots.h"

namespace vs::testing {
namespace {

constexpr long kOpenAchievements = 10;
const Moment kMoments[] = {
    {"achievements_swing", kOpenAchievements + 12},
    {"achievements", kOpenAchievements + kAchievementsSettleFrames},
    {"achievement_collected", kOpenAchievements + kAchievementsSettleFrames + 20},
    // One arrow press on: the role and rope cards under way.
    {"achievements_scrolled", kOpenAchievements + kAchievementsSettleFrames + 50},
    {"missions", kOpenAchievements + kAchievementsSettleFrames + 50 + 2 * kWindowSettleFrames + 20},
};

std::string Folder(const HarnessDisplay& d) {
    return "progression/" + d.language + "_" + std::to_string(d.width) + "x" + std::to_string(d.height);
}

class ProgressionScreenshotsTest : public ProgressionTest, public ::testing::WithParamInterface<HarnessDisplay> {
protected:
    ProgressionScreenshotsTest() : ProgressionTest(GetParam(), MomentRequests(Folder(GetParam()), kMoments)) {}

    // A player some days in: two cards to collect, one collected, the rest under way (a role and
    // a rope among them); four missions finished, so one chest waits to be opened.
    void Play() {
        save->SetStat(Period::Total, Stat::MaxCombo, 7);
        save->SetStat(Period::Total, Stat::SpecialThing, 37);
        save->SetStat(Period::Total, Stat::Snail, 2);
        save->SetStat(Period::Total, Stat::CompetitionFirst, 6);
        save->SetStat(Period::Total, Stat::Sprint, 8);
        for (AchievementItem& item : achievements->config.achievements) {
            achievements->SetProgress(item);
            if (item.id == 4) {
                ASSERT_TRUE(achievements->Receive(item, 1));
            }
        }
        missions->isFinish = {true, true, true, true, false, false};
    }
};

TEST_P(ProgressionScreenshotsTest, TheAchievementAndMissionWindows) {
    FrameCursor cursor(game);
    Play();
    cursor.StepTo(kOpenAchievements);
    eng::GameObject* shown = windows->ShowUI(WindowName::AchievementUI);
    ASSERT_NE(shown, nullptr);
    cursor.StepTo(kMoments[1].frame);
    auto* strip = shown->GetComponent<AchievementUI>();
    ASSERT_NE(strip, nullptr);
    const std::vector<AchievementItemUI*> cards = Cards(*strip);
    ASSERT_FALSE(cards.empty());
    Press(cards.front()->receiveButton.get());
    cursor.StepTo(kMoments[2].frame);
    EXPECT_FALSE(cards.front()->receiveButton->interactable) << "collected";
    Press(strip->rightButton.get());
    cursor.StepTo(kMoments[3].frame);

    windows->CloseUI();
    cursor.StepTo(kMoments[3].frame + kWindowSettleFrames);
    eng::GameObject* list = windows->ShowUI(WindowName::EverydayMissionUI);
    ASSERT_NE(list, nullptr);
    cursor.StepTo(kMoments[3].frame + 2 * kWindowSettleFrames);
    const auto* day = list->GetComponent<EverydayMissionUI>();
    ASSERT_TRUE(day && day->progress && day->missionItems[0]);
    Press(day->progress->progressRewardItems[0]->rewardButton.get());
    Press(day->missionItems[0]->receiveButton.get());
    cursor.StepTo(kMoments[4].frame);
    EXPECT_TRUE(save->GetProgressReward(0)) << "the first chest opened";
    for (const Moment& moment : kMoments)
        EXPECT_TRUE(std::filesystem::exists(MomentShot(Folder(GetParam()), moment))) << moment.name;
    std::cout << "screenshots: " << TestOutputFile(Folder(GetParam())) << "\n";
}

INSTANTIATE_TEST_SUITE_P(
    Displays, ProgressionScreenshotsTest,
    ::testing::Values(HarnessDisplay{1920, 1080, "zh", true}, HarnessDisplay{1920, 1080, "en", true},
                      HarnessDisplay{1440, 1080, "zh", true}, HarnessDisplay{1440, 1080, "en", true}),
    [](const ::testing::TestParamInfo<HarnessDisplay>& info) {
        return info.param.language + "_" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

}  // namespace
}  // namespace vs::testing
