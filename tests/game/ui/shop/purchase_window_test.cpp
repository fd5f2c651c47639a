// Buying from the shop through the purchase window: what the window says at each price against
// the coins held, a purchase (coins down, the entry owned, chosen and on the character, counted
// once), a refused one that changes nothing, and entries no coins buy.
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "game/ui/shop/shop_purchase.h"
#include "tests/game/ui/shop/shop_fixture.h"
#include "tests/support/key_press.h"

namespace vs::testing {
namespace {

// Shared steps for the purchase tests: Ask brings up the window for one entry, PressKey drives it
// from the keyboard, and purchaseCount tells how often a purchase was announced.
class PurchaseWindowTest : public ShopTest {
protected:
    // The display is a parameter so that a derived fixture can run the same steps in another
    // language.
    explicit PurchaseWindowTest(HarnessDisplay display = {.language = "zh", .mainMenu = true}) : ShopTest(display) {}

    void SetUp() override {
        ShopTest::SetUp();
        // Counts every announcement, whatever set it off, so a test can demand exactly one
        // purchase or none.
        purchases = ShopPurchase::onPurchase.Listen([this] { ++purchaseCount; });
        // The component belongs to the scene; the fixture only keeps a pointer to it for PressKey.
        keys = &game.scene().CreateObject("Keys").AddComponent<KeyPress>();
    }
    // Opens the shop and the purchase window of the entry; the window once it has popped in.
    template <class Item>
    PurchaseUI* Ask(Item* (*entry)(const ShopUI&, int), int id) {
        // Item is deduced from the lookup passed in, such as &ShopTest::Rope, a static member and
        // so a plain function pointer. The shop is stored in the fixture because tests inspect its
        // lists afterwards.
        shop = OpenShop();
        Item* item = shop ? entry(*shop, id) : nullptr;
        if (!item) return nullptr;
        // Goes through the entry's own buy button, so the way from the list to the window is
        // tested too. If that opens no purchase window, the result is null.
        Press(item->buyButton.get());
        game.Step(kShopSettleFrames);
        return PurchaseWindow();
    }
    void PressKey(int key) {
        keys->key = key;
        // The key is only noted above; it takes effect while these frames run.
        game.Step(2);
    }
    static std::string Title(const PurchaseUI& window) { return window.title ? window.title->text() : ""; }
    static std::string Label(const PurchaseUI& window) { return window.buttonText ? window.buttonText->text() : ""; }

    ShopUI* shop = nullptr;
    KeyPress* keys = nullptr;
    int purchaseCount = 0;
    eng::Subscription purchases;
};

// Follows one purchase through everything it touches: the save, the running game, both list
// entries, the window's texts and the coin counter frame by frame.
TEST_F(PurchaseWindowTest, BuyingA500CoinRopeWith600LeavesItOwnedChosenAnd100CountedDown) {
    save->SetCoin(600);
    PurchaseUI* window = Ask(&ShopTest::Rope, 1);
    ASSERT_NE(window, nullptr);
    // The figures below rest on this price: 600 - 500 leaves 100.
    ASSERT_EQ(shop->shopRopeConfig.GetItemByID(1)->price, 500);
    EXPECT_EQ(Title(*window), PurchaseUI::AskTitle);
    EXPECT_EQ(Label(*window), PurchaseUI::BuyLabel);
    ASSERT_TRUE(window->okButton->interactable);

    // Tap and not Press, since Press would run three frames by itself and the start of the
    // countdown would go unrecorded.
    Tap(window->okButton.get());
    std::vector<int> counted;
    for (int frame = 0; frame < 30; ++frame) {
        game.Step();
        // counted[i] holds the label after frame i + 1, so counted[0] is the frame that handles
        // the tap.
        counted.push_back(std::stoi(shop->coinText->text()));
    }
    EXPECT_EQ(save->coin(), 100);
    EXPECT_TRUE(save->GetRope(1));
    EXPECT_EQ(save->currentRope(), 1);
    // The save and the running game hold the choice separately, so both are checked.
    EXPECT_EQ(gm->ropeItem()->id, 1);
    EXPECT_EQ(purchaseCount, 1);
    const ShopRopeItem* rope = Rope(*shop, 1);
    EXPECT_TRUE(rope->isPurchased && rope->purchased->activeSelf() && !rope->noPurchase->activeSelf());
    EXPECT_TRUE(rope->frame->activeSelf()) << "the rope bought carries the selection";
    EXPECT_FALSE(Rope(*shop, 0)->frame->activeSelf());
    EXPECT_EQ(Title(*window), PurchaseUI::BoughtTitle);
    EXPECT_EQ(Label(*window), PurchaseUI::BoughtLabel);
    // From 600 down to 100 in 0.4 s (24 frames), one step a frame.
    EXPECT_LT(counted[1], 600);
    // An even count would drop about 21 coins a frame (500 / 24). After 21 frames, at index 20, it
    // is still above 100; after 27, at index 26, it has to rest on exactly 100.
    EXPECT_GT(counted[1], counted[10]);
    EXPECT_GT(counted[20], 100);
    EXPECT_EQ(counted[26], 100);

    // The same button now has another job: once the purchase is made, pressing it closes the
    // window.
    Press(window->okButton.get());
    game.Step(kShopSettleFrames);
    EXPECT_EQ(windows->top(), &shop->gameObject()) << "OK after the purchase closes the window";
    EXPECT_EQ(purchaseCount, 1) << "and buys nothing more";
    EXPECT_EQ(save->coin(), 100);
}

// A new player starts with role 0 selected, so buying role 2 has to move the selection in the
// save, in the game and in the list.
TEST_F(PurchaseWindowTest, BuyingARoleSwitchesTheCharacterEvenWhenAnotherEntryWasSelected) {
    save->SetCoin(5000);
    PurchaseUI* window = Ask(&ShopTest::Role, 2);
    ASSERT_NE(window, nullptr);
    PressKey(SDLK_RETURN);
    // The price is read from the config, so this test holds when role 2 is repriced.
    EXPECT_EQ(save->coin(), 5000 - shop->shopRoleConfig.GetItemByID(2)->price) << "Enter presses OK";
    EXPECT_TRUE(save->GetRole(2));
    EXPECT_EQ(save->currentRole(), 2);
    EXPECT_EQ(gm->roleItem()->id, 2);
    EXPECT_TRUE(Role(*shop, 2)->frame->activeSelf());
    EXPECT_FALSE(Role(*shop, 0)->frame->activeSelf());
    EXPECT_EQ(purchaseCount, 1);
}

// Coins held against the 500-coin rope: short by one, or not.
struct CoinsCase {
    int coins;
    bool buys;
};

// Adds only the parameter; the steps are those of PurchaseWindowTest.
class PurchaseAtPriceTest : public PurchaseWindowTest, public ::testing::WithParamInterface<CoinsCase> {};

// Checks the window's words, button state and button picture first, then tries to buy by tap and
// by key, and finally compares the save with what the coins allow.
TEST_P(PurchaseAtPriceTest, TheWindowSaysWhetherTheCoinsReachAndOnlyThenTakesThem) {
    const auto [coins, buys] = GetParam();
    save->SetCoin(coins);
    PurchaseUI* window = Ask(&ShopTest::Rope, 1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Title(*window), buys ? PurchaseUI::AskTitle : PurchaseUI::CannotBuyTitle);
    EXPECT_EQ(Label(*window), buys ? PurchaseUI::BuyLabel : PurchaseUI::ShortOfCoinsLabel);
    EXPECT_EQ(window->okButton->interactable, buys);
    const auto* face = window->okButton->gameObject().GetComponent<eng::Image>();
    // The picture has to change along with the state, so a button that cannot be pressed also
    // looks that way.
    EXPECT_EQ(face->sprite, buys ? window->unpurchased : window->invalid);

    // With enough coins the tap buys and Enter then closes the window, so one purchase is counted.
    // When short, neither may do anything.
    Press(window->okButton.get());
    PressKey(SDLK_RETURN);
    // Not even the handler itself buys what the coins do not reach.
    if (!buys) window->OkButtonOnClick();
    // With 500 coins 0 remain; with 499 all 499 remain.
    EXPECT_EQ(save->coin(), buys ? coins - 500 : coins);
    EXPECT_EQ(save->GetRope(1), buys);
    // Rope 0 is the one a new player starts with, so it stays chosen after a refusal.
    EXPECT_EQ(save->currentRope(), buys ? 1 : 0);
    EXPECT_EQ(purchaseCount, buys ? 1 : 0);
    // Looked at only after a refusal: in the other case Enter has already closed the window.
    if (!buys) {
        EXPECT_EQ(windows->top(), &window->gameObject()) << "the window stays, saying so";
        EXPECT_EQ(Title(*window), PurchaseUI::CannotBuyTitle);
    }
}

// 499 and 500 sit on either side of the price, so a comparison that is off by one fails in one of
// the two cases.
INSTANTIATE_TEST_SUITE_P(Coins, PurchaseAtPriceTest,
                         ::testing::Values(CoinsCase{0, false}, CoinsCase{499, false}, CoinsCase{500, true}),
                         [](const ::testing::TestParamInfo<CoinsCase>& info) {
                             return std::to_string(info.param.coins) + "_coins";
                         });

// The coins, the rope and the count are checked once after both rounds, so a purchase by either
// way out would show.
TEST_F(PurchaseWindowTest, TheCloseButtonAndEscCloseWithoutBuying) {
    save->SetCoin(5000);
    for (const bool byKey : {false, true}) {
        // Each round opens the shop and the window anew, because the earlier pointers belong to
        // windows that have been closed.
        PurchaseUI* window = Ask(&ShopTest::Rope, 2);
        ASSERT_NE(window, nullptr);
        if (byKey) {
            PressKey(SDLK_ESCAPE);
        } else {
            Press(window->closeButton.get());
        }
        game.Step(kShopSettleFrames);
        EXPECT_EQ(windows->top(), &shop->gameObject()) << (byKey ? "Esc" : "close");
    }
    EXPECT_EQ(save->coin(), 5000);
    EXPECT_FALSE(save->GetRope(2));
    EXPECT_EQ(purchaseCount, 0);
}

TEST_F(PurchaseWindowTest, AnOwnedEntrysBuyButtonOpensNothing) {
    save->SetCoin(5000);
    shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // Role 0 is owned from the start. Calling the handler directly bypasses the button's state, so
    // the handler itself has to refuse.
    Role(*shop, 0)->BuyButtonOnClick();
    game.Step(kShopSettleFrames);
    EXPECT_EQ(windows->top(), &shop->gameObject());
}

// An entry only an achievement gives: the achievement's words in place of a price, in either
// language, and a buy button that opens nothing.
struct LanguageCase {
    // language selects the display the fixture starts with; shown is the text expected where a
    // price would stand.
    const char* language;
    const char* shown;
};

class AchievementEntryTest : public PurchaseWindowTest, public ::testing::WithParamInterface<LanguageCase> {
protected:
    // The language must be known when the harness is constructed, so it is passed down here and
    // not set in SetUp.
    AchievementEntryTest() : PurchaseWindowTest({.language = GetParam().language, .mainMenu = true}) {}
};

TEST_P(AchievementEntryTest, ShowsTheAchievementInsteadOfAPriceAndItsBuyButtonDoesNothing) {
    save->SetCoin(5000);
    shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // Both entries are confirmed to be achievement rewards before anything else, so a change in
    // the catalogue fails there with the id.
    for (const int id : {4, 5}) {
        ShopRoleItem* role = Role(*shop, id);
        ASSERT_TRUE(role && role->data.isAchievementRrward) << id;
        EXPECT_EQ(role->priceText->text(), GetParam().shown);
        EXPECT_TRUE(role->noPurchase->activeSelf());
        EXPECT_FALSE(role->coinIcon->activeSelf());
        EXPECT_TRUE(role->achievementBadge->activeSelf());
        // Calls the handler straight away, so the refusal does not depend on the button being
        // disabled or hidden.
        role->BuyButtonOnClick();
        game.Step(kShopSettleFrames);
        EXPECT_EQ(windows->top(), &shop->gameObject()) << id << " opened a purchase";
    }
    // Role 1 is the counterpart sold for coins: it shows that the icon, the badge and the words
    // really differ between the two kinds.
    const ShopRoleItem* sold = Role(*shop, 1);
    EXPECT_NE(sold->priceText->text(), GetParam().shown);
    EXPECT_TRUE(sold->coinIcon->activeSelf() && !sold->achievementBadge->activeSelf());
    EXPECT_EQ(save->coin(), 5000);
    EXPECT_FALSE(save->GetRole(4) || save->GetRole(5));
    EXPECT_EQ(purchaseCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, AchievementEntryTest,
                         ::testing::Values(LanguageCase{"zh", "成就获得"}, LanguageCase{"en", "From Achievement"}),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) {
                             // The language code serves as the test's name, so each language may
                             // appear only once in the values.
                             return std::string(info.param.language);
                         });

}  // namespace
}  // namespace vs::testing
