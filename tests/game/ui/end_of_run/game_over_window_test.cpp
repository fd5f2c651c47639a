// The result window in the real game: its figures, the coins it pays and when, the record, the
// statistics it counts, and its buttons.
#include "game/ui/end_of_run/game_over_ui.h"

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "game/ai/ai_control.h"
#include "game/ai/ai_match.h"
#include "game/flow/game_parameter.h"
#include "game/ui/end_of_run/result_tip_ui.h"
#include "game/ui/end_of_run/revive_ui.h"
#include "game/ui/localization_text.h"
#include "tests/game/ui/end_of_run/end_of_run_fixture.h"
#include "tests/support/log_capture.h"

namespace vs::testing {
namespace {

class GameOverWindowTest : public EndOfRunTest {
protected:
    // A run of that distance, ended in the result window (the revival declined).
    GameOverUI* EndRunAt(float distance) {
        gm->SetDistance(distance);
        ReviveUI* offer = DieAndWaitFor<ReviveUI>();
        EXPECT_NE(offer, nullptr);
        if (!offer) return nullptr;
        offer->CancelReviveButtonOnClick();
        game.Step(2);
        return Top<GameOverUI>();
    }
    // Opponents of a match, each where it stands and whether it has fallen.
    void RaceAgainst(std::span<const OpponentStanding> opponents) {
        gm->SetAIMode(true);
        for (const OpponentStanding& standing : opponents) {
            eng::GameObject& object = game.scene().CreateObject("Opponent");
            object.transform().SetPosition({standing.x, 0, 0});
            auto& control = object.AddComponent<AIControl>();
            control.isDead = standing.isDead;
            game.scene().Part<AIMatch>()->Join(control);
        }
    }
    ResultTipUI* Tip() const {
        for (const eng::Transform* child : manager->transform().children()) {
            if (auto* tip = child->gameObject().GetComponent<ResultTipUI>()) return tip;
        }
        return nullptr;
    }
    static std::string Title(const GameOverUI& window) {
        const auto* title = dynamic_cast<const LocalizationText*>(window.titletext.get());
        return title ? title->key() : "";
    }
    bool Logged(const std::string& line) const { return log.Text().find(line) != std::string::npos; }
    static bool Shown(const eng::GameObject* object) { return object && object->activeInHierarchy(); }
    static bool Shown(const eng::Behaviour* part) { return part && Shown(&part->gameObject()); }

    eng::test::LogCapture log;
};

TEST_F(GameOverWindowTest, ARecordRunShowsItsFiguresAndIsCelebratedAndSaved) {
    ASSERT_FLOAT_EQ(GameParameter::coinConversionRate, 0.1f);
    save->SetTotalBestDistance(100);
    gm->SetCombo(7);
    gm->SetSpecialThing(2);
    const int deathsBefore = static_cast<int>(save->stat(Period::Today, Stat::Death));
    GameOverUI* result = EndRunAt(123.4f);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->rewardCoin, 13);
    EXPECT_EQ(result->distanceText->text(), "123.40");
    EXPECT_EQ(result->coinText->text(), "13");
    EXPECT_EQ(result->bestDistanceText->text(), "100.00") << "the best before this run";
    EXPECT_EQ(result->destroyObstacleText->text(), "7");
    EXPECT_EQ(result->deathText->text(), std::to_string(deathsBefore + 1));
    EXPECT_EQ(result->specialThingText->text(), "2");

    EXPECT_EQ(Title(*result), "新记录");
    EXPECT_TRUE(Shown(result->effect.get()));
    EXPECT_FALSE(Shown(result->titleBG.get())) << "no match, no place";
    EXPECT_FLOAT_EQ(save->totalBestDistance(), 100) << "the run is committed as the window is left";

    Press(result->restartButton.get());
    EXPECT_FLOAT_EQ(save->totalBestDistance(), 123.4f);
    EXPECT_FLOAT_EQ(save->todayBestDistance(), 123.4f);
    EXPECT_TRUE(Logged("历史新纪录"));
    EXPECT_TRUE(Logged("今日新纪录"));
}

TEST_F(GameOverWindowTest, ARunShortOfTheBestIsNoRecordThoughItMayBeTheDaysBest) {
    save->SetTotalBestDistance(500);
    GameOverUI* result = EndRunAt(123.4f);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->bestDistanceText->text(), "500.00");
    EXPECT_EQ(Title(*result), "游戏结束");
    EXPECT_FALSE(Shown(result->effect.get()));
    Press(result->returnMainMenuButton.get());
    EXPECT_FLOAT_EQ(save->totalBestDistance(), 500);
    EXPECT_FLOAT_EQ(save->todayBestDistance(), 123.4f);
    EXPECT_FALSE(Logged("历史新纪录"));
}

TEST_F(GameOverWindowTest, AMatchWithEveryOpponentFallenShortIsWonAtOnce) {
    save->SetTotalBestDistance(1000);
    RaceAgainst(std::vector<OpponentStanding>{{100, true}, {250, true}, {399, true}});
    const double wins = save->stat(Period::Total, Stat::CompetitionFirst);
    const double winsToday = save->stat(Period::Today, Stat::CompetitionFirst);
    GameOverUI* result = EndRunAt(400);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(Shown(result->titleBG.get()));
    EXPECT_EQ(Title(*result), "第 1 名");
    Press(result->restartButton.get());
    EXPECT_EQ(save->stat(Period::Total, Stat::CompetitionFirst), wins + 1);
    EXPECT_EQ(save->stat(Period::Today, Stat::CompetitionFirst), winsToday + 1);
}

TEST_F(GameOverWindowTest, AMatchPlaceIsAnnouncedByTheTipTenSecondsLater) {
    save->SetTotalBestDistance(1000);
    // One racing 50 behind, one fallen further on, one racing 200 behind: third.
    RaceAgainst(std::vector<OpponentStanding>{{350, false}, {600, true}, {200, false}});
    const double wins = save->stat(Period::Total, Stat::CompetitionFirst);
    GameOverUI* result = EndRunAt(400);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(Shown(result->titleBG.get()));
    EXPECT_EQ(Title(*result), "游戏结束") << "the place waits for its tip";
    game.Step(9 * kFramesPerSecond);
    EXPECT_EQ(Tip(), nullptr);
    game.Step(kFramesPerSecond + 10);
    ResultTipUI* tip = Tip();
    ASSERT_NE(tip, nullptr) << "ten seconds after the result";
    EXPECT_EQ(tip->tipText->text(), "第 3 名");
    EXPECT_EQ(save->stat(Period::Total, Stat::CompetitionFirst), wins);
}

TEST_F(GameOverWindowTest, TheDoubledRewardIsWhatRestartPaysAndOnlyOnce) {
    GameOverUI* result = EndRunAt(123.4f);
    ASSERT_NE(result, nullptr);
    const int coins = save->coin();
    result->PlayVideoCallback(false);
    EXPECT_EQ(result->coinText->text(), "13") << "a failed video doubles nothing";
    result->PlayVideoCallback(true);
    EXPECT_EQ(result->rewardCoin, 26);
    EXPECT_EQ(result->coinText->text(), "26");
    EXPECT_FALSE(result->doubleButton->interactable);
    EXPECT_EQ(save->coin(), coins) << "coins are paid as the window is left";

    Press(result->restartButton.get());
    EXPECT_EQ(save->coin(), coins + 26);
    EXPECT_FALSE(OnStack(result));
    EXPECT_EQ(gm->distance(), 0) << "a new run";
    result->ReturnMainMenuButtonOnClick();
    EXPECT_EQ(save->coin(), coins + 26) << "a second way out pays nothing more";
}

TEST_F(GameOverWindowTest, TheMenuButtonPaysAndLeavesForTheMenu) {
    GameOverUI* result = EndRunAt(57);
    ASSERT_NE(result, nullptr);
    const int coins = save->coin();
    EXPECT_EQ(result->BackButton(), result->returnMainMenuButton.get());
    EXPECT_EQ(result->DefaultButton(), result->restartButton.get());
    Press(result->returnMainMenuButton.get());
    EXPECT_EQ(save->coin(), coins + 6);
    EXPECT_FALSE(OnStack(result));
    EXPECT_TRUE(gm->isWaiting());
}

TEST_F(GameOverWindowTest, ARestartFromElsewherePaysAndClosesTheWindow) {
    GameOverUI* result = EndRunAt(57);
    ASSERT_NE(result, nullptr);
    const int coins = save->coin();
    gm->Restart();
    game.Step(2);
    EXPECT_EQ(save->coin(), coins + 6);
    EXPECT_FALSE(OnStack(result));
}

TEST_F(GameOverWindowTest, ShareAddsTwentyCoinsOnceAndHidesItself) {
    GameOverUI* result = EndRunAt(10);
    ASSERT_NE(result, nullptr);
    const int coins = save->coin();
    Press(result->shareButton.get());
    EXPECT_EQ(save->coin(), coins + GameOverUI::ShareReward);
    EXPECT_FALSE(Shown(result->shareButton.get()));
    result->ShareButtonOnClick();
    EXPECT_EQ(save->coin(), coins + GameOverUI::ShareReward);
}

TEST_F(GameOverWindowTest, WithoutAVideoTheDoubleButtonDoesNothing) {
    GameOverUI* result = EndRunAt(123.4f);
    ASSERT_NE(result, nullptr);
    Press(result->doubleButton.get());
    EXPECT_EQ(result->rewardCoin, 13);
    EXPECT_EQ(Top<GameOverUI>(), result);
}

// Every way a run can end and be left, against what it adds to the save: each exactly once,
// however often the run is left afterwards.
TEST_F(GameOverWindowTest, EachRunOutcomeIsCommittedToTheSaveOnce) {
    enum class Exit { Restart, Menu };
    struct Outcome {
        const char* name;
        float distance;
        float bestBefore;
        std::vector<OpponentStanding> opponents;  // none: a normal run
        bool revived, doubled, shared;
        Exit exit;
        int coins, wins, deaths;
        bool record;
    };
    const Outcome outcomes[] = {
        {"normal, by restart", 57, 1000, {}, false, false, false, Exit::Restart, 6, 0, 1, false},
        {"normal, by menu", 57, 1000, {}, false, false, false, Exit::Menu, 6, 0, 1, false},
        {"record", 1234.5f, 1000, {}, false, false, false, Exit::Restart, 124, 0, 1, true},
        {"revived once", 80, 5000, {}, true, false, false, Exit::Menu, 8, 0, 2, false},
        {"doubled", 57, 5000, {}, false, true, false, Exit::Restart, 12, 0, 1, false},
        {"shared", 57, 5000, {}, false, false, true, Exit::Menu, 6 + GameOverUI::ShareReward, 0, 1, false},
        {"match, first", 400, 5000, {{100, true}, {250, true}, {399, true}}, false, false, false, Exit::Restart, 40, 1, 1, false},
        {"match, second", 400, 5000, {{500, true}, {250, true}, {399, true}}, false, false, false, Exit::Menu, 40, 0, 1, false},
        {"match, third", 400, 5000, {{500, true}, {600, true}, {399, true}}, false, false, false, Exit::Restart, 40, 0, 1, false},
        {"match, last", 400, 5000, {{500, true}, {600, true}, {700, true}}, false, false, false, Exit::Menu, 40, 0, 1, false},
    };
    const auto stat = [&](Stat s) { return save->stat(Period::Total, s); };
    for (const Outcome& o : outcomes) {
        SCOPED_TRACE(o.name);
        ASSERT_TRUE(gm->isGaming() && !gm->isAIMode());
        save->SetTotalBestDistance(o.bestBefore);
        const int map = static_cast<int>(gm->mapType());
        const int coins = save->coin(), mapPlays = save->GetMapPlayNumber(map);
        const double plays = stat(Stat::PlayNumber), wins = stat(Stat::CompetitionFirst), deaths = stat(Stat::Death),
                     revives = stat(Stat::Revive), distance = stat(Stat::Distance);
        if (!o.opponents.empty()) RaceAgainst(o.opponents);
        GameOverUI* result = nullptr;
        if (o.revived) {
            gm->SetDistance(o.distance);
            ASSERT_NE(DieAndWaitFor<ReviveUI>(), nullptr);
            gm->Revive();
            result = DieAndWaitFor<GameOverUI>();
        } else {
            result = EndRunAt(o.distance);
        }
        ASSERT_NE(result, nullptr);
        if (o.doubled) result->PlayVideoCallback(true);
        if (o.shared) Press(result->shareButton.get());
        Press(o.exit == Exit::Restart ? result->restartButton.get() : result->returnMainMenuButton.get());
        // Leaving again, and the menu from elsewhere, add nothing more.
        result->ReturnMainMenuButtonOnClick();
        gm->ReturnToMainMenu();
        game.Step(3 * kFramesPerSecond);

        EXPECT_EQ(save->coin() - coins, o.coins);
        EXPECT_EQ(stat(Stat::PlayNumber), plays + 1);
        EXPECT_EQ(save->GetMapPlayNumber(map), mapPlays + 1);
        EXPECT_EQ(stat(Stat::CompetitionFirst), wins + o.wins);
        EXPECT_EQ(stat(Stat::Death), deaths + o.deaths);
        EXPECT_EQ(stat(Stat::Revive), revives + (o.revived ? 1 : 0));
        EXPECT_NEAR(stat(Stat::Distance), distance + o.distance, 1e-2);
        EXPECT_FLOAT_EQ(save->totalBestDistance(), o.record ? o.distance : o.bestBefore);
        EXPECT_GE(save->GetMapBestDistance(map), o.distance);
        EXPECT_TRUE(Logged("友盟统计")) << "the finished level goes to analytics, and the outcome to the log";
        gm->StartGame();
        game.Step(5);
    }
}

}  // namespace
}  // namespace vs::testing
