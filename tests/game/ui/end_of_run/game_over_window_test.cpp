// The result window in the real game: its figures, the coins it pays and when, the record, the
// statistics it counts, and its buttons.
#include "game/ui/end_of_run/game_over_ui.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <span>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/platform/atomic_file.h"
#include "engine/render/image_file.h"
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
#include "game/ui/notice_ui.h"
#include "game/ui/window_motion.h"
#include "tests/game/ui/end_of_run/end_of_run_fixture.h"
#include "tests/support/log_capture.h"

namespace vs::testing {
namespace {

// A window has popped in and is at rest.
constexpr int kPopInFrames = static_cast<int>(WindowMotion::kPopInSeconds * kFramesPerSecond) + 2;

// Adds to the run fixture what the result window needs: a shortcut from a running game through
// death and the declined revival to that window, opponents for a match, and readers for titles,
// tips, notices and the log. Opponents have to be joined before the run is ended. Expected coins
// follow from distance times the 0.1 rate, rounded up, so 57 gives 5.7 and pays 6.
class GameOverWindowTest : public EndOfRunTest {
protected:
    // A run of that distance, ended in the result window (the revival declined).
    GameOverUI* EndRunAt(float distance) {
        // The distance goes in before the death, since the result is made from the run as it stood
        // then. The revive offer comes first and has to be declined before the result window can
        // be on top.
        gm->SetDistance(distance);
        ReviveUI* offer = DieAndWaitFor<ReviveUI>();
        // EXPECT with an explicit return, because ASSERT macros only compile in functions
        // returning void. Callers get null when either window fails to appear and assert on it
        // themselves.
        EXPECT_NE(offer, nullptr);
        if (!offer) return nullptr;
        offer->CancelReviveButtonOnClick();
        game.Step(2);
        return Top<GameOverUI>();
    }
    // Opponents of a match, each where it stands and whether it has fallen.
    void RaceAgainst(std::span<const OpponentStanding> opponents) {
        // Switches the running game to a match, so this belongs after the run has started and
        // before EndRunAt. Only x is varied, as the opponent's distance.
        gm->SetAIMode(true);
        for (const OpponentStanding& standing : opponents) {
            eng::GameObject& object = game.scene().CreateObject("Opponent");
            object.transform().SetPosition({standing.x, 0, 0});
            auto& control = object.AddComponent<AIControl>();
            control.isDead = standing.isDead;
            game.scene().Part<AIMatch>()->Join(control);
        }
    }
    // Searches the UI manager's direct children rather than asking Top, so a tip is found whatever
    // window is on top. Null means no tip has been created yet, which the ten-second test relies
    // on.
    ResultTipUI* Tip() const {
        for (const eng::Transform* child : manager->transform().children()) {
            if (auto* tip = child->gameObject().GetComponent<ResultTipUI>()) return tip;
        }
        return nullptr;
    }
    // Reads the localization key, not the displayed text, so the comparison does not depend on a
    // translation. A title that is missing or of another text type gives an empty string, which
    // matches none of the expected titles.
    static std::string Title(const GameOverUI& window) {
        const auto* title = dynamic_cast<const LocalizationText*>(window.titletext.get());
        return title ? title->key() : "";
    }
    // Steps frames until a notice is on top; the picture is written on a worker, at the machine's pace.
    NoticeUI* WaitForNotice() {
        // The limit is real time because the worker does not advance with game frames. Each round
        // steps one frame, so the game can pick up a finished picture, then sleeps a millisecond
        // to let the worker run. On timeout the result is null.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!Top<NoticeUI>() && std::chrono::steady_clock::now() < deadline) {
            game.Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return Top<NoticeUI>();
    }
    // Searches everything captured so far in this test, so a line stays found once it has been
    // logged.
    bool Logged(const std::string& line) const { return log.Text().find(line) != std::string::npos; }
    static bool Shown(const eng::GameObject* object) { return object && object->activeInHierarchy(); }
    // Judges the object carrying the component, through the overload above; a null widget counts
    // as not shown.
    static bool Shown(const eng::Behaviour* part) { return part && Shown(&part->gameObject()); }

    // A member of the derived fixture, so it is built after the base class's harness but before
    // SetUp starts the run.
    eng::test::LogCapture log;
};

TEST_F(GameOverWindowTest, ARecordRunShowsItsFiguresAndIsCelebratedAndSaved) {
    // The coin figures in these tests rest on this rate: 123.4 * 0.1 = 12.34, rounded up to 13.
    // Checking it first makes a changed rate fail here instead of as a puzzling coin count.
    ASSERT_FLOAT_EQ(GameParameter::coinConversionRate, 0.1f);
    save->SetTotalBestDistance(100);
    gm->SetCombo(7);
    gm->SetSpecialThing(2);
    // Taken before the run ends, because the window's death figure is today's count with this
    // death already included.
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

    // Leaving is what commits the run; the total best goes from 100 to 123.4 only after this
    // press.
    Press(result->restartButton.get());
    EXPECT_FLOAT_EQ(save->totalBestDistance(), 123.4f);
    EXPECT_FLOAT_EQ(save->todayBestDistance(), 123.4f);
    EXPECT_TRUE(Logged("历史新纪录"));
    EXPECT_TRUE(Logged("今日新纪录"));
}

TEST_F(GameOverWindowTest, ARunShortOfTheBestIsNoRecordThoughItMayBeTheDaysBest) {
    // A best of 500 keeps 123.4 from being an all-time record, while today's best is kept
    // separately and still rises to 123.4.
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
    // A best of 1000 keeps 400 from also being a record, so the title under test can only come
    // from the match.
    save->SetTotalBestDistance(1000);
    RaceAgainst(std::vector<OpponentStanding>{{100, true}, {250, true}, {399, true}});
    // Read before the run ends so that the win is checked as a difference, for the total and for
    // today.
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
    // Third place means two opponents are counted ahead: the one fallen at 600 and one of the two
    // still racing behind. The win count is read here to show that such a place adds nothing to
    // it.
    const double wins = save->stat(Period::Total, Stat::CompetitionFirst);
    GameOverUI* result = EndRunAt(400);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(Shown(result->titleBG.get()));
    EXPECT_EQ(Title(*result), "游戏结束") << "the place waits for its tip";
    // With the 2 frames EndRunAt steps after the decline, this reaches frame 542, short of the 600
    // that make ten seconds. The next 70 frames reach 612, just past it.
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
    // The callback is called directly because this fixture sets up no video service to play one.
    result->PlayVideoCallback(false);
    EXPECT_EQ(result->coinText->text(), "13") << "a failed video doubles nothing";
    result->PlayVideoCallback(true);
    // The already rounded reward is doubled: 13 * 2 = 26, whereas doubling 12.34 before rounding
    // up would give 25.
    EXPECT_EQ(result->rewardCoin, 26);
    EXPECT_EQ(result->coinText->text(), "26");
    EXPECT_FALSE(result->doubleButton->interactable);
    EXPECT_EQ(save->coin(), coins) << "coins are paid as the window is left";

    Press(result->restartButton.get());
    EXPECT_EQ(save->coin(), coins + 26);
    EXPECT_FALSE(OnStack(result));
    EXPECT_EQ(gm->distance(), 0) << "a new run";
    // The window is off the stack but still fading out: Press steps 3 frames and the fade takes
    // 12, so the pointer is still valid. Stepping much further before this call would leave it
    // dangling.
    result->ReturnMainMenuButtonOnClick();
    EXPECT_EQ(save->coin(), coins + 26) << "a second way out pays nothing more";
}

TEST_F(GameOverWindowTest, TheMenuButtonPaysAndLeavesForTheMenu) {
    GameOverUI* result = EndRunAt(57);
    ASSERT_NE(result, nullptr);
    const int coins = save->coin();
    // The back action leads to the menu and the default action to a restart, so both of these
    // choices go through the paying exits.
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
    // Bypasses the window's own buttons, to show that the payment hangs on the run being left and
    // not on a particular click.
    gm->Restart();
    game.Step(2);
    EXPECT_EQ(save->coin(), coins + 6);
    EXPECT_FALSE(OnStack(result));
}

// Share writes a picture of the screen showing the result (a headless run: into its data folder),
// says where, and only then pays, once.
TEST_F(GameOverWindowTest, ShareWritesAPictureOfTheResultSaysWhereAndThenPaysOnce) {
    GameOverUI* result = EndRunAt(10);
    ASSERT_NE(result, nullptr);
    // The picture has to show the panel at rest, because a fixed pixel is sampled from it below.
    game.Step(kPopInFrames);
    // The run's own coin (10 * 0.1 = 1) is paid only on leaving, and this test never leaves, so
    // the share reward is the whole difference.
    const int coins = save->coin();
    Press(result->shareButton.get());
    EXPECT_FALSE(Shown(result->shareButton.get()));
    NoticeUI* notice = WaitForNotice();
    ASSERT_NE(notice, nullptr) << "the player hears where the picture is";
    EXPECT_EQ(notice->messageText->text(), "结果图片已保存到下面的位置。\n分享奖励：20 金币");
    const std::filesystem::path picture = notice->detailText->text();
    EXPECT_EQ(picture.parent_path(), game.dataFolder() / "Pictures");
    EXPECT_TRUE(picture.filename().string().starts_with("vineswing-")) << picture;
    EXPECT_EQ(picture.extension(), ".png");
    // Decoding the file shows that it is complete, which its name and extension alone would not.
    const eng::SurfacePtr written = eng::DecodeImageFile(picture);
    ASSERT_NE(written, nullptr) << "a whole PNG file: " << picture;
    EXPECT_EQ(written->w, 1920);
    EXPECT_EQ(written->h, 1080);
    // Converted to four bytes per pixel so the buffer can be indexed as Uint32 with the width as
    // row step: 890 * 1920 + 955 = 1709755.
    const eng::SurfacePtr pixels(SDL_ConvertSurfaceFormat(written.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    SDL_Color panel{};
    constexpr int kBetweenTheButtons[] = {955, 890};  // top-left origin
    const Uint32 value =
        static_cast<const Uint32*>(pixels->pixels)[kBetweenTheButtons[1] * pixels->w + kBetweenTheButtons[0]];
    SDL_GetRGB(value, pixels->format, &panel.r, &panel.g, &panel.b);
    // Ranges rather than one exact colour. A black picture fails on red, and a pure white one on
    // blue.
    EXPECT_TRUE(panel.r > 235 && panel.g > 215 && panel.b < 220)
        << "the result window's cream panel, got " << int(panel.r) << "," << int(panel.g) << "," << int(panel.b);
    EXPECT_EQ(save->coin(), coins + GameOverUI::ShareReward);

    Press(notice->okButton.get());
    EXPECT_EQ(Top<GameOverUI>(), result);
    // Calls the handler itself instead of tapping, so the once-only rule is tested even if the
    // button cannot be pressed.
    result->ShareButtonOnClick();
    game.Step(3);
    EXPECT_EQ(save->coin(), coins + GameOverUI::ShareReward) << "shared once";
    EXPECT_EQ(Top<GameOverUI>(), result);
}

// A share that did not happen is no share: it pays nothing, says so, and may be tried again.
TEST_F(GameOverWindowTest, APictureThatCannotBeWrittenIsNoShare) {
    // A plain file named Pictures occupies the folder's path, so no picture can be created beneath
    // it. It has to be there before the share starts.
    ASSERT_TRUE(eng::WriteFileAtomically(game.dataFolder() / "Pictures", "a file where the folder should be"));
    GameOverUI* result = EndRunAt(10);
    ASSERT_NE(result, nullptr);
    const int coins = save->coin();
    Press(result->shareButton.get());
    NoticeUI* notice = WaitForNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->messageText->text(), "结果图片无法保存到下面的位置。\n没有分享，也没有奖励。");
    EXPECT_EQ(std::filesystem::path(notice->detailText->text()).parent_path(), game.dataFolder() / "Pictures");
    EXPECT_EQ(save->coin(), coins);
    EXPECT_TRUE(Shown(result->shareButton.get())) << "nothing was shared";
    EXPECT_TRUE(Logged("分享的图片没有写成")) << log.Text();
    Press(notice->okButton.get());
    EXPECT_FALSE(gm->runResult()->shared);
}

// Left before its picture is written, a share pays nothing and tells nothing over the next run.
TEST_F(GameOverWindowTest, ARunLeftWhileItsPictureIsWrittenPaysNoShareAndTellsNothing) {
    GameOverUI* result = EndRunAt(57);
    ASSERT_NE(result, nullptr);
    const int coins = save->coin();
    const std::filesystem::path pictures = game.dataFolder() / "Pictures";
    // Both handlers are called with no frame between them. Press would step 3 frames and could let
    // the share go ahead before the run is left.
    result->ShareButtonOnClick();
    result->RestartButtonOnClick();
    game.Step(1);  // the frame the picture is taken of
    // The picture is written while the window still fades out.
    const auto written = [&pictures] {
        // The folder may not exist yet; with an error code the iterator then starts at its end
        // instead of throwing, and the answer is simply "not yet".
        std::error_code none;
        for (const auto& entry : std::filesystem::directory_iterator(pictures, none)) {
            if (entry.path().extension() == ".png") return true;  // renamed into place, whole
        }
        return false;
    };
    // This wait steps no frames, unlike WaitForNotice, so the game stays one frame past the exit
    // however long the writing takes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!written() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(written());
    // 15 frames carry the game past the 12-frame fade, giving it every chance to react wrongly to
    // the finished picture before the checks.
    game.Step(kFadeOutFrames + 3);
    EXPECT_EQ(Top<NoticeUI>(), nullptr) << "the next run is not covered";
    EXPECT_EQ(save->coin(), coins + 6) << "the run's coins, and no share reward";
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
    // One row of the table: how the run goes, how it is left, and the change expected in the save.
    // Coins, wins and deaths are differences, not totals.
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
    // Coins come from distance alone, so 400 pays 40 in any match place. Doubling turns 6 into 12,
    // sharing adds its reward to the 6, and 1234.5 gives 123.45, paid as 124. A revived run dies
    // twice but is still one play.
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
        // The rows share one game and one save, so each must begin in a running normal game; a
        // match left over from the previous row would be caught here.
        ASSERT_TRUE(gm->isGaming() && !gm->isAIMode());
        save->SetTotalBestDistance(o.bestBefore);
        const int map = static_cast<int>(gm->mapType());
        const int coins = save->coin(), mapPlays = save->GetMapPlayNumber(map);
        // Snapshots of counters that keep growing from row to row, which is why the checks compare
        // against them.
        const double plays = stat(Stat::PlayNumber), wins = stat(Stat::CompetitionFirst), deaths = stat(Stat::Death),
                     revives = stat(Stat::Revive), distance = stat(Stat::Distance);
        if (!o.opponents.empty()) RaceAgainst(o.opponents);
        GameOverUI* result = nullptr;
        // The distance is set once, before the first death, and must be counted once despite two
        // deaths. After a revival the second death leads straight to the result, without another
        // offer.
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
        // The notice lies over the result window, and the exit is a real tap on the screen, so it
        // has to be closed before the exit button can be reached.
        if (o.shared) {
            Press(result->shareButton.get());
            const NoticeUI* told = WaitForNotice();
            ASSERT_NE(told, nullptr);
            Press(told->okButton.get());
        }
        Press(o.exit == Exit::Restart ? result->restartButton.get() : result->returnMainMenuButton.get());
        // Leaving again, and the menu from elsewhere, add nothing more.
        result->ReturnMainMenuButtonOnClick();
        gm->ReturnToMainMenu();
        // Three seconds let the window finish fading and any late payment show up. The result
        // pointer is not used after this.
        game.Step(3 * kFramesPerSecond);

        EXPECT_EQ(save->coin() - coins, o.coins);
        EXPECT_EQ(stat(Stat::PlayNumber), plays + 1);
        EXPECT_EQ(save->GetMapPlayNumber(map), mapPlays + 1);
        EXPECT_EQ(stat(Stat::CompetitionFirst), wins + o.wins);
        EXPECT_EQ(stat(Stat::Death), deaths + o.deaths);
        EXPECT_EQ(stat(Stat::Revive), revives + (o.revived ? 1 : 0));
        EXPECT_NEAR(stat(Stat::Distance), distance + o.distance, 1e-2);
        EXPECT_FLOAT_EQ(save->totalBestDistance(), o.record ? o.distance : o.bestBefore);
        // At least, not equal: the map's best is not reset between rows, so a run of 57 after one
        // of 1234.5 on the same map finds a higher value.
        EXPECT_GE(save->GetMapBestDistance(map), o.distance);
        EXPECT_TRUE(Logged("友盟统计")) << "the finished level goes to analytics, and the outcome to the log";
        // Starts the run for the next row, with the same 5 frames SetUp gives the first.
        gm->StartGame();
        game.Step(5);
    }
}

}  // namespace
}  // namespace vs::testing
