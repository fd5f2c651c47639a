// Collecting an achievement card or a mission row with the double switch, through the service
// layer's local rewarded video: on and watched to the end pays twice, on and skipped still pays
// once, off pays at once and shows no video, and a video whose card goes without an answer pays
// nothing and gives the press back.
#include <gtest/gtest.h>

#include <string>

#include "ZTSDKPackage/Scripts/SDKFramework/Adapters/TouTiaoAdsVideoSDKManager.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/EngineAds.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/VideoCard.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/progression/everyday_mission_item_ui.h"
#include "tests/game/ui/end_of_run/ads_fixture.h"
#include "tests/game/ui/progression/progression_fixture.h"

namespace vs::testing {
namespace {

enum class Collecting { Card, Row };
enum class Video { SwitchedOff, Watched, Skipped, Lost };

struct DoublingCase {
    const char* name;
    Collecting what;
    Video video;
    // Times the reward is paid.
    int multiple;
};

class DoublingVideoTest : public ProgressionTest, public ::testing::WithParamInterface<DoublingCase> {
protected:
    // The local network's rewarded video takes a real second to be ready.
    static constexpr int kVideoReadyFrames = 70;

    void SetUp() override {
        ProgressionTest::SetUp();
        eng::Scene& scene = game.scene();
        scene.CreateObject("EngineAds").AddComponent<zt::EngineAds>();
        auto& video = scene.CreateObject("Video").AddComponent<zt::TouTiaoAdsVideoSDKManager>();
        video.Initial({});
        facade = &scene.CreateObject("SDKBinding").AddComponent<OfflineFacade>();
        facade->videoAdsManager = zt::AdapterRef<zt::IVideoAdsManager>(video, video);
        game.Step(kVideoReadyFrames);
        ASSERT_TRUE(facade->VideoIsAvaliable());
        // The first combo achievement is complete, the second mission finished.
        save->SetStat(Period::Total, Stat::MaxCombo, 5);
        missions->isFinish[1] = true;
    }

    // Opens the window of what is collected; its collect button, and the coins it pays once.
    std::pair<eng::Button*, int> Open(Collecting what, bool doubling) {
        if (what == Collecting::Card) {
            AchievementUI::SetDoubleReward(doubling);
            AchievementUI* window = OpenAchievements();
            AchievementItemUI* card = window ? CardOf(*window, 1) : nullptr;
            if (!card) return {};
            return {card->receiveButton.get(), card->data.reward};
        }
        EverydayMissionUI::SetDoubleReward(doubling);
        EverydayMissionUI* window = OpenMissions();
        EverydayMissionItemUI* row = window ? window->missionItems[1].get() : nullptr;
        if (!row || !missions->missions[1]) return {};
        return {row->receiveButton.get(), missions->missions[1]->reward};
    }
    // Watches the card on screen to its end, or only until it may be closed, and closes it.
    void Watch(bool toTheEnd) {
        for (int i = 0; i < 10 * 60; ++i) {
            const zt::VideoCard* card = zt::VideoCard::Showing();
            if (!card || (toTheEnd ? card->completed() : card->closable())) break;
            game.Step();
        }
        ASSERT_NE(zt::VideoCard::Showing(), nullptr);
        zt::VideoCard::Showing()->Close();
        game.Step(2);
    }

    OfflineFacade* facade = nullptr;
};

TEST_P(DoublingVideoTest, PaysItsMultipleOnceWhateverTheVideoDoes) {
    const DoublingCase& c = GetParam();
    const auto [button, reward] = Open(c.what, c.video != Video::SwitchedOff);
    ASSERT_NE(button, nullptr);
    ASSERT_GT(reward, 0);
    const int coins = save->coin();
    Press(button);
    if (c.video == Video::SwitchedOff) {
        EXPECT_EQ(zt::VideoCard::Showing(), nullptr) << "no video with the switch off";
    } else {
        ASSERT_NE(zt::VideoCard::Showing(), nullptr) << "the switch on plays a video";
        EXPECT_EQ(save->coin(), coins) << "nothing before the video ends";
        Press(button);
        zt::VideoCard* shown = zt::VideoCard::Showing();
        if (c.video == Video::Lost) {
            game.scene().Destroy(&shown->gameObject());
            game.Step(2);
        } else {
            Watch(c.video == Video::Watched);
        }
    }
    EXPECT_EQ(save->coin(), coins + c.multiple * reward);
    EXPECT_EQ(button->interactable, c.multiple == 0) << "collected, or the press given back";
    if (c.multiple > 0) return;
    // The press given back collects.
    AchievementUI::SetDoubleReward(false);
    EverydayMissionUI::SetDoubleReward(false);
    Press(button);
    EXPECT_EQ(save->coin(), coins + reward);
    EXPECT_FALSE(button->interactable);
}

INSTANTIATE_TEST_SUITE_P(Table, DoublingVideoTest,
                         ::testing::Values(DoublingCase{"CardSwitchedOff", Collecting::Card, Video::SwitchedOff, 1},
                                           DoublingCase{"CardWatched", Collecting::Card, Video::Watched, 2},
                                           DoublingCase{"CardSkipped", Collecting::Card, Video::Skipped, 1},
                                           DoublingCase{"CardLost", Collecting::Card, Video::Lost, 0},
                                           DoublingCase{"RowSwitchedOff", Collecting::Row, Video::SwitchedOff, 1},
                                           DoublingCase{"RowWatched", Collecting::Row, Video::Watched, 2},
                                           DoublingCase{"RowSkipped", Collecting::Row, Video::Skipped, 1},
                                           DoublingCase{"RowLost", Collecting::Row, Video::Lost, 0}),
                         [](const ::testing::TestParamInfo<DoublingCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vs::testing
