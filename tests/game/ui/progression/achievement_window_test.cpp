// The achievement window: the strip's order and where it starts, a card's progress text, bar and
// icon, collecting, and the arrows' one-step scroll that ignores a press while it runs.
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/resources/instantiate.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/ui/progression/achievement_display.h"
#include "tests/game/ui/progression/progression_fixture.h"
#include "tests/support/key_press.h"

namespace vs::testing {
namespace {

// Tests set the catalogue up with PlayCombos, then open the window, and read the strip back
// through Ids and Position. NewCard with Item goes round the catalogue, to put one card in a
// chosen state.
class AchievementWindowTest : public ProgressionTest {
protected:
    // A catalogue of combo achievements, ids 1, 2, 3 with targets 30, 5, 15 (so that the order of
    // progress is not that of the ids), at a best combo of `combo`, the listed ids collected.
    void PlayCombos(int combo, const std::vector<int>& collected) {
        // The shipped catalogue is dropped, so a strip holds just the three items made here and
        // its order can be written out in full.
        achievements->config.achievements.clear();
        // The first element spells out std::pair so that the list's type can be deduced; the two
        // bare braces after it then convert to the same type.
        for (const auto& [id, target] : {std::pair{1, 30.0f}, {2, 5.0f}, {3, 15.0f}}) {
            AchievementItem item;
            item.id = id;
            item.type = AchievementType::Combo;
            item.achievementTarget = target;
            item.reward = 100 * id;
            item.icon = "UI/Achievement/Icons/Combo";
            achievements->config.achievements.push_back(item);
        }
        // The stat goes in before the loop below measures the items. A best combo of 15, for
        // example, reaches the targets 5 and 15 and is halfway to 30.
        save->SetStat(Period::Total, Stat::MaxCombo, combo);
        // By reference, so that progress and collecting land on the catalogue's own items and not
        // on copies.
        for (AchievementItem& item : achievements->config.achievements) {
            achievements->SetProgress(item);
            if (std::ranges::find(collected, item.id) != collected.end()) {
                // A listed id has to be reached by `combo`. A refusal ends this helper but not the
                // calling test, which goes on with the failure recorded.
                ASSERT_TRUE(achievements->Receive(item, 1)) << item.id;
            }
        }
    }
    // A coin card of the window showing the item as measured.
    AchievementItemUI* NewCard(AchievementUI& window, const AchievementItem& item) {
        // Null stands for a window without its template or strip, and also for a template without
        // the card component, so callers check the result before using it.
        if (!window.coinCardTemplate || !window.scrollRect || !window.scrollRect->content) return nullptr;
        eng::GameObject* made =
            eng::Instantiate(game.scene(), *window.coinCardTemplate, &window.scrollRect->content->transform());
        auto* card = made->GetComponent<AchievementItemUI>();
        if (card) card->Init(item);
        return card;
    }
    // The progress is written in by hand and never measured from a stat, which allows values such
    // as 3.7 or 9.99 that a whole combo count would not give.
    static AchievementItem Item(float curNumber, float target) {
        AchievementItem item;
        item.id = 900;
        item.icon = "UI/Achievement/Icons/Combo";
        item.curNumber = curNumber;
        item.achievementTarget = target;
        return item;
    }
    static std::vector<int> Ids(const AchievementUI& window) {
        std::vector<int> ids;
        for (const AchievementItemUI* card : Cards(window)) ids.push_back(card->data.id);
        return ids;
    }
    // 0 is the strip's left end and 1 its right end. The window must have its scroll rect.
    float Position(const AchievementUI& window) const { return window.scrollRect->horizontalNormalizedPosition(); }
    void ScrollToEnd(AchievementUI& window) {
        // The bound turns a scroll that never finishes into a failed assertion instead of an
        // endless loop. With no scroll running, no frame is stepped.
        for (int i = 0; i < 120 && window.isScrolling; ++i) game.Step();
        ASSERT_FALSE(window.isScrolling);
    }
};

struct StripCase {
    const char* name;
    int combo;
    // Each id here needs a target that `combo` reaches, or PlayCombos fails while collecting it.
    std::vector<int> collected;
    std::vector<int> strip;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
class AchievementStripTest : public AchievementWindowTest, public ::testing::WithParamInterface<StripCase> {};

// What can be collected first, then what is under way, furthest along first, then what was
// collected: the strip starts at the first card not collected and goes round.
TEST_P(AchievementStripTest, StartsAtTheFirstCardNotCollected) {
    PlayCombos(GetParam().combo, GetParam().collected);
    AchievementUI* window = OpenAchievements();
    ASSERT_NE(window, nullptr);
    // The whole list is compared, so a missing or doubled card fails as well as a misplaced one.
    EXPECT_EQ(Ids(*window), GetParam().strip);
    EXPECT_FLOAT_EQ(Position(*window), 0) << "shown from its first card";
}

// At combo 4 the shares are 4/30, 4/5 and 4/15, about 0.13, 0.8 and 0.27, hence 2, 3, 1. At 20,
// ids 2 and 3 are both reached and keep the order of their ids, ahead of 1. At 15 with 2
// collected, 3 can be collected, 1 is halfway and 2 goes last. With equal progress, or everything
// collected, the order is that of the ids.
INSTANTIATE_TEST_SUITE_P(Table, AchievementStripTest,
                         ::testing::Values(StripCase{"NothingYet", 0, {}, {1, 2, 3}},
                                           StripCase{"FurthestAlongFirst", 4, {}, {2, 3, 1}},
                                           StripCase{"TwoToCollect", 20, {}, {2, 3, 1}},
                                           StripCase{"OneCollected", 15, {2}, {3, 1, 2}},
                                           StripCase{"TwoCollected", 15, {2, 3}, {1, 2, 3}},
                                           StripCase{"AllCollected", 30, {1, 2, 3}, {1, 2, 3}}),
                         [](const ::testing::TestParamInfo<StripCase>& info) { return std::string(info.param.name); });

// For a complete card the test returns before it reads progressText and bar, so those rows carry
// mere fillers there.
struct CardCase {
    const char* name;
    float curNumber, target;
    const char* progressText;
    float bar;
    bool complete;
};

class AchievementCardTest : public AchievementWindowTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(AchievementCardTest, ShowsItsProgressAsTextBarAndFilledIcon) {
    const CardCase& c = GetParam();
    AchievementUI* window = OpenAchievements();
    ASSERT_NE(window, nullptr);
    // The card is added to the open window's strip beside the catalogue's cards, and is checked
    // through the returned pointer, not by its place.
    AchievementItemUI* card = NewCard(*window, Item(c.curNumber, c.target));
    ASSERT_TRUE(card && card->icon);
    const AchievementDisplay& icon = *card->icon;
    // The progress group and the collect button exclude each other, as do the icon's two pictures,
    // so each pair is checked on both sides.
    EXPECT_EQ(card->progress->activeSelf(), !c.complete);
    EXPECT_EQ(card->receiveButton->gameObject().activeSelf(), c.complete);
    EXPECT_EQ(icon.full->activeSelf(), c.complete);
    EXPECT_EQ(icon.notFull->activeSelf(), !c.complete);
    if (c.complete) return;
    EXPECT_EQ(card->progressText->text(), c.progressText);
    EXPECT_NEAR(card->progressSlider->value(), c.bar, 1e-5f);
    // Worked out from the raw numbers and not from c.bar, because the two differ for small
    // progress: 0.2 of 10 gives a bar of 0.1, while the icon's share stays 0.02 and its edge lies
    // at -0.96 of the range.
    const float share = c.curNumber / c.target;
    EXPECT_NEAR(icon.effect->sharedMaterial()->GetFloat("_Range"), icon.range * share * 2 - icon.range, 1e-5f)
        << "the fill's edge from -range (nothing) to +range (all)";
}

// The text cuts the current number down to a whole one, so 3.7 reads 3 and 9.99 reads 9, never a
// full 10 on an unfinished card; a target of 2.5 keeps its fraction. The bar is the plain share,
// 3.7 / 10 = 0.37, except that any progress above zero shows at least 0.1. Reaching the target
// exactly already counts as complete.
INSTANTIATE_TEST_SUITE_P(Table, AchievementCardTest,
                         ::testing::Values(CardCase{"UnderWay", 3.7f, 10, "3 / 10", 0.37f, false},
                                           CardCase{"ALittleShowsATenth", 0.2f, 10, "0 / 10", 0.1f, false},
                                           CardCase{"NoneShowsNone", 0, 10, "0 / 10", 0, false},
                                           CardCase{"AFractionalTarget", 1, 2.5f, "1 / 2.5", 0.4f, false},
                                           CardCase{"AHairShort", 9.99f, 10, "9 / 10", 0.999f, false},
                                           CardCase{"Reached", 10, 10, "", 1, true},
                                           CardCase{"Beyond", 40, 10, "", 1, true}),
                         [](const ::testing::TestParamInfo<CardCase>& info) { return std::string(info.param.name); });

TEST_F(AchievementWindowTest, EveryCardOfTheCatalogueCarriesAnIconThatFills) {
    AchievementUI* window = OpenAchievements();
    ASSERT_NE(window, nullptr);
    const std::vector<AchievementItemUI*> cards = Cards(*window);
    // Without this count, a catalogue item that got no card would slip past the loop unnoticed.
    ASSERT_EQ(cards.size(), achievements->config.achievements.size());
    for (const AchievementItemUI* card : cards) {
        const AchievementDisplay* icon = card->icon.get();
        ASSERT_NE(icon, nullptr) << card->data.icon;
        EXPECT_TRUE(icon->full && icon->notFull) << card->data.icon;
        // An assertion, since the lines below go through both pointers.
        ASSERT_TRUE(icon->effect && icon->effect->sharedMaterial()) << card->data.icon;
        EXPECT_EQ(icon->effect->sharedMaterial()->shader(), "UI/Fill") << card->data.icon;
        // activeInHierarchy also takes the parents into account, so the fill counts as hidden when
        // an object above it is switched off.
        EXPECT_EQ(icon->effect->gameObject().activeInHierarchy(), !IsComplete(card->data)) << card->data.icon;
    }
}

TEST_F(AchievementWindowTest, CollectingPaysOnceAndTheCardStaysCollected) {
    // A combo of 5 reaches the target of id 2 exactly and leaves 1 and 3 under way, so a single
    // card can be collected, worth 200 coins.
    PlayCombos(5, {});
    AchievementUI* window = OpenAchievements();
    ASSERT_NE(window, nullptr);
    AchievementItemUI* card = CardOf(*window, 2);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->glow->activeSelf()) << "a claimable card glows";
    EXPECT_EQ(card->receiveButtonText->text(), "领取");
    const int coins = save->coin();
    Press(card->receiveButton.get());
    EXPECT_EQ(save->coin(), coins + card->data.reward);
    EXPECT_FALSE(card->receiveButton->interactable);
    EXPECT_FALSE(card->glow->activeSelf());
    EXPECT_EQ(card->receiveButtonText->text(), "已领取");
    // The same spot is tapped again through the input path, so this covers the disabled button as
    // the player meets it.
    Press(card->receiveButton.get());
    EXPECT_EQ(save->coin(), coins + card->data.reward) << "a collected card pays no more";

    windows->CloseUI();
    // Lets the fade-out finish before the window is shown again. The window and the card are then
    // looked up afresh, and the old pointers are not used past this point.
    game.Step(kWindowSettleFrames);
    window = OpenAchievements();
    ASSERT_NE(window, nullptr);
    card = CardOf(*window, 2);
    ASSERT_NE(card, nullptr);
    // On collecting, the card kept its place in the open window's strip as far as this test looks;
    // the new order is checked on reopening.
    EXPECT_EQ(Cards(*window).back(), card) << "reopened, it has gone to the end";
    EXPECT_FALSE(card->receiveButton->interactable);
    EXPECT_EQ(card->receiveButtonText->text(), "已领取");
}

TEST_F(AchievementWindowTest, AnArrowPressWhileTheStripScrollsIsIgnoredAndOneAfterItScrollsAgain) {
    AchievementUI* window = OpenAchievements();
    ASSERT_NE(window, nullptr);
    ASSERT_FLOAT_EQ(Position(*window), 0);
    Press(window->rightButton.get());
    // Press steps three frames after its tap, and the scroll must still be running then, or the
    // second press below would not meet it.
    ASSERT_TRUE(window->isScrolling);
    EXPECT_FALSE(window->scrollRect->horizontal) << "no drag while the arrows scroll";
    Press(window->rightButton.get());
    ScrollToEnd(*window);
    // One step is a tenth of the strip. Had the second press been queued or added, the position
    // would be 0.2.
    EXPECT_NEAR(Position(*window), 0.1f, 1e-4f) << "the second press came while the first scrolled";
    EXPECT_TRUE(window->scrollRect->horizontal) << "dragging is back";

    Press(window->rightButton.get());
    ScrollToEnd(*window);
    EXPECT_NEAR(Position(*window), 0.2f, 1e-4f);
    Press(window->leftButton.get());
    ScrollToEnd(*window);
    EXPECT_NEAR(Position(*window), 0.1f, 1e-4f);
}

TEST_F(AchievementWindowTest, TheArrowsStopAtTheEndsOfTheStrip) {
    AchievementUI* window = OpenAchievements();
    ASSERT_NE(window, nullptr);
    // At the left end already, a step of -0.1 has nowhere to go and the position must stay exactly
    // 0.
    Press(window->leftButton.get());
    ScrollToEnd(*window);
    EXPECT_FLOAT_EQ(Position(*window), 0);
    // From 0.95 a full step would lead to 1.05, so the scroll has to be cut short at 1.
    window->scrollRect->SetHorizontalNormalizedPosition(0.95f);
    Press(window->rightButton.get());
    ScrollToEnd(*window);
    EXPECT_NEAR(Position(*window), 1, 1e-4f);
}

TEST_F(AchievementWindowTest, ItSwingsUprightAboutItsBottomRightCorner) {
    // Shown directly, because OpenAchievements steps through the whole swing before it returns and
    // the start could not be seen.
    eng::GameObject* shown = windows->ShowUI(WindowName::AchievementUI);
    ASSERT_NE(shown, nullptr);
    game.Step();
    auto* window = shown->GetComponent<AchievementUI>();
    ASSERT_TRUE(window && window->background);
    eng::Transform& panel = window->background->transform();
    // The pivot's x of 1 is the right edge and its y of 0 the bottom one. The rotation turns about
    // this point.
    EXPECT_EQ(window->background->pivot(), (eng::Vec2{1, 0}));
    const float start = panel.localRotation();
    EXPECT_LT(start, 0) << "turned away at first";
    game.Step(5);
    EXPECT_GT(panel.localRotation(), start) << "swinging in";
    game.Step(kAchievementsSettleFrames);
    // Compared exactly: the swing has to finish on 0 itself and not merely near it.
    EXPECT_EQ(panel.localRotation(), 0) << "upright, and no further";
}

TEST_F(AchievementWindowTest, TheDoubleSwitchIsSharedByEveryAchievementWindowOfTheRun) {
    AchievementUI* window = OpenAchievements();
    ASSERT_NE(window, nullptr);
    // Off at first because the fixture's SetUp switched it off, and not by the window's own doing.
    EXPECT_FALSE(window->selected->activeSelf());
    EXPECT_TRUE(window->noSelected->activeSelf());
    Press(window->doubleButton.get());
    EXPECT_TRUE(AchievementUI::isDoubleReward());
    EXPECT_TRUE(window->selected->activeSelf());
    EXPECT_FALSE(EverydayMissionUI::isDoubleReward()) << "the missions keep a switch of their own";
    windows->CloseUI();
    game.Step(kWindowSettleFrames);
    window = OpenAchievements();
    ASSERT_NE(window, nullptr);
    // The flag is static, so it outlives the closed window, and the new one has to show it from
    // the start. TearDown puts it back for later tests.
    EXPECT_TRUE(window->selected->activeSelf()) << "kept for the next window";
}

TEST_F(AchievementWindowTest, EscClosesItAndEnterDoesNothing) {
    KeyPress& keys = game.scene().CreateObject("Keys").AddComponent<KeyPress>();
    const AchievementUI* window = OpenAchievements();
    ASSERT_NE(window, nullptr);
    keys.key = SDLK_RETURN;
    game.Step(2);
    // Enter comes first, while the window is still open; after Esc there would be nothing left for
    // it to be ignored by.
    EXPECT_EQ(windows->top(), &window->gameObject());
    keys.key = SDLK_ESCAPE;
    game.Step(2);
    EXPECT_NE(windows->top(), &window->gameObject());
}

}  // namespace
}  // namespace vs::testing
