// The shop window: the entries as the save and the try-out offers have them, the selection that
// previews an entry on the character without buying it, leaving (the character back on the saved
// choice, the camera back, the menu shown), the player's name, and the counters.
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/swing/camera_control.h"
#include "game/ui/username.h"
#include "tests/game/ui/shop/shop_fixture.h"
#include "tests/support/key_press.h"

namespace vs::testing {
namespace {

using ShopWindowTest = ShopTest;

// A null reference counts as not shown, so EXPECT_FALSE(Shown(x)) also passes for a part that is
// missing; it takes an EXPECT_TRUE to prove that the part is there.
bool Shown(const eng::Ref<eng::GameObject>& object) {
    return object && object->activeSelf();
}

// Comparing this count with 1 catches an old selection whose frame stayed on, which a look at the
// newly pressed entry alone would miss.
template <class Item>
int FramesShown(const std::vector<Item*>& entries) {
    return static_cast<int>(std::ranges::count_if(entries, [](const Item* e) { return Shown(e->frame); }));
}

// Offers are drawn by chance, so the two halves are checked differently: a role offer must be
// absent at each of the twelve openings, while one rope offer among them is enough.
TEST_F(ShopWindowTest, WithEveryRoleOwnedNoRoleIsOfferedWhileRopesStillAre) {
    // These ids have to cover the roles in the config, since each entry is expected below to show
    // as purchased.
    for (int id = 0; id < 6; ++id) save->SetRole(id, true);
    bool ropeOffered = false;
    for (int opening = 0; opening < 12; ++opening) {
        // An offer once drawn stays until cleared, so without this the openings after the first
        // offer would draw nothing new.
        ShopTryout::Clear();
        ShopUI* shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        EXPECT_FALSE(ShopTryout::tryoutRole) << "opening " << opening;
        for (const ShopRoleItem* role : Entries<ShopRoleItem>(shop->roleItemContainer)) {
            EXPECT_FALSE(Shown(role->canTryout) || Shown(role->tryouting)) << role->data.id;
            EXPECT_TRUE(Shown(role->purchased)) << role->data.id;
        }
        ropeOffered = ropeOffered || ShopTryout::tryoutRope;
        windows->CloseAll();
    }
    EXPECT_TRUE(ropeOffered) << "the ropes not owned are still offered";
}

TEST_F(ShopWindowTest, AnOfferDrawnOnceStaysForLaterOpenings) {
    ShopUI* shop = nullptr;
    // The condition is checked before Clear runs again, so the offer that ends the loop survives
    // it. If twenty draws give none, the assertion below stops the test before the empty offer is
    // read.
    for (int opening = 0; opening < 20 && !ShopTryout::tryoutRole; ++opening) {
        ShopTryout::Clear();
        shop = OpenShop();
    }
    ASSERT_TRUE(ShopTryout::tryoutRole) << "no role offered in 20 draws";
    const int offered = ShopTryout::tryoutRole->id;
    // No Clear in this loop: the same offer must outlive five openings. The entry is looked up
    // anew in the window each opening returns.
    for (int opening = 0; opening < 5; ++opening) {
        shop = OpenShop();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(ShopTryout::tryoutRole->id, offered);
        ASSERT_NE(Role(*shop, offered), nullptr);
        EXPECT_TRUE(Shown(Role(*shop, offered)->canTryout)) << "the offer's entry shows it";
    }
}

// Previewing changes the character and leaves the save alone, and leaving relies on that: the
// saved choice, still 0, is what the character goes back to.
TEST_F(ShopWindowTest, SelectingAnUnownedRolePreviewsItAndLeavingRevertsToTheSavedOne) {
    ShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    const auto roles = Entries<ShopRoleItem>(shop->roleItemContainer);
    // One entry for each role in the config, so the frame count covers the whole strip. The same
    // pointers are read again after the press, so a selection must keep the entries rather than
    // rebuild them.
    ASSERT_EQ(roles.size(), shop->shopRoleConfig.data.size());
    EXPECT_EQ(FramesShown(roles), 1);
    EXPECT_TRUE(Shown(Role(*shop, 0)->frame)) << "the saved role is selected as the shop opens";

    Press(Role(*shop, 1)->prevButton.get());
    ASSERT_TRUE(gm->roleItem());
    EXPECT_EQ(gm->roleItem()->id, 1) << "the character shows the role tapped";
    EXPECT_EQ(save->currentRole(), 0) << "a role not owned is not chosen";
    EXPECT_FALSE(save->GetRole(1));
    EXPECT_EQ(FramesShown(roles), 1);
    EXPECT_TRUE(Shown(Role(*shop, 1)->frame));

    Press(shop->backgroundButton.get());
    game.Step(kShopSettleFrames);
    EXPECT_EQ(gm->roleItem()->id, 0) << "leaving puts the saved role back on the character";
    ASSERT_NE(windows->top(), nullptr);
    EXPECT_EQ(windows->top()->name(), WindowName::MainMenuUI);
    // The menu on top does not prove by itself that the shop was closed, as it could still lie
    // beneath.
    EXPECT_EQ(windows->stack().size(), 1u) << "the shop has gone";
}

TEST_F(ShopWindowTest, EscLeavesTheShopAsItsBackButtonDoes) {
    auto& keys = game.scene().CreateObject("Keys").AddComponent<KeyPress>();
    ShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // A rope not owned is previewed first so that there is something to undo: without it the id
    // would be 0 both before and after the key.
    Press(Rope(*shop, 2)->prevButton.get());
    ASSERT_EQ(gm->ropeItem()->id, 2);
    keys.key = SDLK_ESCAPE;
    game.Step(kShopSettleFrames);
    EXPECT_EQ(gm->ropeItem()->id, 0) << "the saved rope back on the character";
    ASSERT_NE(windows->top(), nullptr);
    EXPECT_EQ(windows->top()->name(), WindowName::MainMenuUI);
}

// The same press as in the preview test, but on entries owned before the shop opens, so it reaches
// the save as well as the character.
TEST_F(ShopWindowTest, SelectingAnOwnedEntryChoosesItForTheSave) {
    save->SetRole(2, true);
    save->SetRope(2, true);
    ShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    Press(Role(*shop, 2)->prevButton.get());
    Press(Rope(*shop, 2)->prevButton.get());
    EXPECT_EQ(save->currentRole(), 2);
    EXPECT_EQ(save->currentRope(), 2);
    EXPECT_EQ(gm->roleItem()->id, 2);
    EXPECT_EQ(gm->ropeItem()->id, 2);
    EXPECT_EQ(FramesShown(Entries<ShopRopeItem>(shop->ropeItemContainer)), 1);
}

// Role ids and rope ids overlap. Comparing the pressed rope's id with the current role's would
// find 2 equal to 2 and take the rope for the one already selected.
TEST_F(ShopWindowTest, ARopeWhoseIdIsTheCurrentRolesStillSwitchesTheRope) {
    save->SetRole(2, true);
    save->SetCurrentRole(2);
    gm->SetRole(2);
    ShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(gm->ropeItem()->id, 0);
    Press(Rope(*shop, 2)->prevButton.get());
    ASSERT_TRUE(gm->ropeItem());
    EXPECT_EQ(gm->ropeItem()->id, 2);
    EXPECT_EQ(gm->roleItem()->id, 2) << "the role stays";
}

TEST_F(ShopWindowTest, TheCameraZoomsOnTheCharacterAndBackOnLeaving) {
    auto* camera = game.scene().Part<CameraControl>();
    ASSERT_TRUE(camera && camera->mainCamera());
    const float menuSize = camera->mainCamera()->orthographicSize;
    ShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // The zoomed size may be off by 0.02, while the size after leaving has to match the menu's to
    // float precision, so a zoom back that stops just short fails.
    EXPECT_NEAR(camera->mainCamera()->orthographicSize, camera->shopSize, 0.02f);
    Press(shop->backgroundButton.get());
    game.Step(kShopSettleFrames);
    EXPECT_FLOAT_EQ(camera->mainCamera()->orthographicSize, menuSize);
}

// Role and rope offers and whether each was taken, in every combination: each entry shows its own.
struct TryoutCase {
    bool roleTaken;
    bool ropeTaken;
};

class ShopTryoutDisplayTest : public ShopTest, public ::testing::WithParamInterface<TryoutCase> {};

// Role and rope have different ids, 2 and 3, and separate flags. With {true, false} role 2 is
// marked as being tried out while rope 3 still shows its offer; a flag shared by both kinds would
// fail that row.
TEST_P(ShopTryoutDisplayTest, RoleAndRopeTryoutsShowIndependently) {
    ShopUI* shop = Build();
    ASSERT_NE(shop, nullptr);
    // Set between Build and the first frames, so that the entries come up with these offers
    // instead of drawn ones.
    ShopTryout::tryoutRole = *shop->shopRoleConfig.GetItemByID(2);
    ShopTryout::tryoutRope = *shop->shopRopeConfig.GetItemByID(3);
    ShopTryout::tryoutRoleObtained = GetParam().roleTaken;
    ShopTryout::tryoutRopeObtained = GetParam().ropeTaken;
    game.Step(kShopSettleFrames);
    const ShopRoleItem* role = Role(*shop, 2);
    const ShopRopeItem* rope = Rope(*shop, 3);
    ASSERT_TRUE(role && rope);
    EXPECT_EQ(Shown(role->canTryout), !GetParam().roleTaken);
    EXPECT_EQ(Shown(role->tryouting), GetParam().roleTaken);
    EXPECT_EQ(role->isTryouting, GetParam().roleTaken);
    EXPECT_EQ(Shown(rope->canTryout), !GetParam().ropeTaken);
    EXPECT_EQ(Shown(rope->tryouting), GetParam().ropeTaken);
    EXPECT_EQ(rope->isTryouting, GetParam().ropeTaken);
    EXPECT_FALSE(Shown(role->noPurchase) || Shown(rope->noPurchase)) << "an entry on offer shows no price";
    EXPECT_FALSE(Shown(Role(*shop, 1)->canTryout) || Shown(Rope(*shop, 1)->canTryout)) << "the others show none";
}

INSTANTIATE_TEST_SUITE_P(Offers, ShopTryoutDisplayTest,
                         ::testing::Values(TryoutCase{false, false}, TryoutCase{true, false}, TryoutCase{false, true},
                                           TryoutCase{true, true}));

TEST_F(ShopWindowTest, ATakenTryoutIsChosenLikeAnOwnedEntryAndAnUntakenOneIsOnlyPreviewed) {
    ShopUI* shop = Build();
    ASSERT_NE(shop, nullptr);
    ShopTryout::tryoutRole = *shop->shopRoleConfig.GetItemByID(2);
    ShopTryout::tryoutRope = *shop->shopRopeConfig.GetItemByID(2);
    // Just the role's flag is set. Both entries have id 2 and get the same press, so the flag
    // alone decides that the save takes role 2 and keeps rope 0.
    ShopTryout::tryoutRoleObtained = true;
    game.Step(kShopSettleFrames);
    Press(Role(*shop, 2)->prevButton.get());
    Press(Rope(*shop, 2)->prevButton.get());
    EXPECT_EQ(save->currentRole(), 2) << "the role tried out is played";
    EXPECT_EQ(save->currentRope(), 0) << "the rope offered but not taken is not";
    EXPECT_EQ(gm->ropeItem()->id, 2) << "though it shows on the character";
}

TEST_F(ShopWindowTest, AnEntryBoughtWhileOnOfferShowsOwnedAndNoOffer) {
    // Owned and on offer at once: ownership has to win, with the purchased mark shown and none of
    // the other three.
    save->SetRole(2, true);
    ShopUI* shop = Build();
    ASSERT_NE(shop, nullptr);
    ShopTryout::tryoutRole = *shop->shopRoleConfig.GetItemByID(2);
    game.Step(kShopSettleFrames);
    const ShopRoleItem* role = Role(*shop, 2);
    ASSERT_NE(role, nullptr);
    EXPECT_TRUE(Shown(role->purchased));
    EXPECT_FALSE(Shown(role->canTryout) || Shown(role->tryouting) || Shown(role->noPurchase));
}

TEST_F(ShopWindowTest, ARoleWithAPreviewModelShowsItInItsPreviewArea) {
    ShopUI* shop = Build();
    ASSERT_NE(shop, nullptr);
    // The list is indexed by position but the entries are fetched by id, so the test needs
    // positions 1 and 2 to hold roles 1 and 2.
    shop->shopRoleConfig.data[1].previewModel = "UI/Achievement/Icons/Combo";
    shop->shopRoleConfig.data[2].previewModel = "UI/NoSuchModel";
    game.Step(kShopSettleFrames);
    const ShopRoleItem* withModel = Role(*shop, 1);
    ASSERT_TRUE(withModel && withModel->previewModel());
    EXPECT_EQ(withModel->previewModel()->transform().parent(), &withModel->prevButton->transform());
    const auto* place = withModel->previewModel()->GetComponent<eng::RectTransform>();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->anchoredPosition(), ShopRoleItem::kPreviewModelPosition);
    EXPECT_EQ(Role(*shop, 2)->previewModel(), nullptr) << "a model that does not load is left out";
    EXPECT_EQ(Role(*shop, 0)->previewModel(), nullptr);
    EXPECT_TRUE(Role(*shop, 2)->preview->gameObject().activeSelf()) << "the picture shows still";
}

TEST_F(ShopWindowTest, TheNameFieldShowsTheSavedNameAndStoresAnEdit) {
    save->SetPlayerName("藤蔓小王子");
    ShopUI* shop = OpenShop();
    ASSERT_TRUE(shop && shop->playerNameInput);
    EXPECT_EQ(shop->playerNameInput->text(), "藤蔓小王子");
    shop->playerNameInput->ActivateInputField();
    shop->playerNameInput->SetText("Swing King");
    EXPECT_EQ(save->playerName(), "藤蔓小王子") << "stored as the edit ends, not on every change";
    shop->playerNameInput->DeactivateInputField();
    EXPECT_EQ(save->playerName(), "Swing King");
    // What the ranking would refuse never reaches the field, nor the save.
    shop->playerNameInput->ActivateInputField();
    // Too long at 33 characters, a control character, and UTF-8 cut short: \xC3 opens a two-byte
    // character whose second byte never comes. SetText answers each with false and leaves the text
    // as it was.
    for (const std::string& refused : {std::string(33, 'x'), std::string("tab\there"), std::string("bad\xC3")}) {
        EXPECT_FALSE(shop->playerNameInput->SetText(refused));
        EXPECT_EQ(shop->playerNameInput->text(), "Swing King");
    }
    // Ending the edit stores what the field holds, so a refused text left in it would reach the
    // save here.
    shop->playerNameInput->DeactivateInputField();
    EXPECT_EQ(save->playerName(), "Swing King");
}

TEST_F(ShopWindowTest, TheCoinCounterCountsToANewValueOverFourTenthsOfASecond) {
    save->SetCoin(600);
    ShopUI* shop = OpenShop();
    ASSERT_TRUE(shop && shop->coinText);
    EXPECT_EQ(shop->coinText->text(), "600");
    save->SetCoin(100);
    std::vector<int> shown;
    // shown[i] is the figure after i + 1 frames: shown[21] comes after 22 frames, two short of the
    // 24, and shown[25] after 26, two past them.
    for (int frame = 0; frame < 40; ++frame) {
        game.Step();
        shown.push_back(std::stoi(shop->coinText->text()));
    }
    EXPECT_TRUE(std::ranges::is_sorted(shown, std::greater<>())) << "counting down, never back up";
    EXPECT_GT(shown[2], 100);
    EXPECT_LT(shown[2], 600);
    // 0.4 s is 24 frames; the figure reaches the value on the last of them, not before.
    EXPECT_GT(shown[21], 100);
    EXPECT_EQ(shown[25], 100);
    EXPECT_EQ(shown.back(), 100);
}

TEST(CountedCoinsTest, RisesAndFallsToTheValueByRoundingUp) {
    struct Case {
        int from, to;
        float t;
        int shown;
    };
    // At 0.999 the way from 600 to 100 stands at 100.5 and shows 101, so the goal is not shown
    // early on the way down; 0 to 3 at 0.34 stands at 1.02 and shows 2. A t past the end, 1.7, is
    // held at the value.
    for (const Case& c : {Case{600, 100, 0, 600},
                          {600, 100, 0.5f, 350},
                          {600, 100, 0.999f, 101},
                          {600, 100, 1, 100},
                          {600, 100, 1.7f, 100},
                          {0, 3, 0.1f, 1},
                          {0, 3, 0.34f, 2},
                          {100, 1100, 0.25f, 350}}) {
        EXPECT_EQ(CountedCoins(c.from, c.to, c.t), c.shown) << c.from << " to " << c.to << " at " << c.t;
    }
}

TEST_F(ShopWindowTest, TheDiamondCounterShowsOnceThereAreDiamonds) {
    ShopUI* shop = OpenShop();
    ASSERT_TRUE(shop && shop->diamondCounter && shop->diamondText);
    EXPECT_FALSE(shop->diamondCounter->activeSelf());
    // No frame runs between this and the checks, so the counter has to follow the save within the
    // call, and unlike the coins it does not count up.
    save->AddDiamond(20);
    EXPECT_TRUE(shop->diamondCounter->activeSelf());
    EXPECT_EQ(shop->diamondText->text(), "20");
}

// The random name comes from the pool of the game's language, and is shown and stored.
struct NameCase {
    const char* language;
    std::span<const char* const> (*pool)();
};

class RandomNameTest : public ShopTest, public ::testing::WithParamInterface<NameCase> {
protected:
    // The language has to be known as the fixture starts the game, hence here and not in the
    // test's body.
    RandomNameTest() : ShopTest({.language = GetParam().language, .mainMenu = true}) {}
};

TEST_P(RandomNameTest, TheRandomNameButtonDrawsFromTheLanguagesPool) {
    ShopUI* shop = OpenShop();
    ASSERT_TRUE(shop && shop->randomNameButton && shop->playerNameInput);
    const std::span<const char* const> pool = GetParam().pool();
    for (int press = 0; press < 5; ++press) {
        Press(shop->randomNameButton.get());
        const std::string name = save->playerName();
        // name is a std::string, so the search compares characters and not the pool's pointers.
        EXPECT_TRUE(std::ranges::find(pool, name) != pool.end()) << name;
        EXPECT_EQ(shop->playerNameInput->text(), name);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, RandomNameTest,
                         ::testing::Values(NameCase{"zh", &Username::chineseName},
                                           NameCase{"en", &Username::englishName}),
                         [](const ::testing::TestParamInfo<NameCase>& info) {
                             return std::string(info.param.language);
                         });

}  // namespace
}  // namespace vs::testing
