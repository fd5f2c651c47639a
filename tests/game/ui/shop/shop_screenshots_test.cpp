// The shop and its purchase window in both languages on a wide screen and a tablet: the lists as
// they open with try-outs on offer and the player's name in the language, an unowned role selected
// and shown on the character, the rope strip scrolled to its end with an unowned rope on the
// character, and the purchase window asking, bought, and short of coins. Pictures to look at; the
// layout test checks the shapes.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "engine/ui/scroll_rect.h"
#include "tests/game/ui/shop/shop_fixture.h"
#include "tests/support/layout_boxes.h"
#include "tests/support/scripted_shots.h"

namespace vs::testing {
namespace {

constexpr long kOpen = 10;
constexpr long kStep = 40;
const Moment kMoments[] = {
    {"shop", kOpen + kShopSettleFrames},
    {"role_previewed", kOpen + kShopSettleFrames + kStep},
    {"ropes_scrolled", kOpen + kShopSettleFrames + 2 * kStep},
    {"purchase_ask", kOpen + kShopSettleFrames + 3 * kStep},
    {"purchase_bought", kOpen + kShopSettleFrames + 4 * kStep},
    {"purchase_short", kOpen + kShopSettleFrames + 5 * kStep},
};

std::string Folder(const HarnessDisplay& d) {
    return "shop/" + DisplayName(d);
}

class ShopScreenshotsTest : public ShopTest, public ::testing::WithParamInterface<HarnessDisplay> {
protected:
    ShopScreenshotsTest() : ShopTest(GetParam(), MomentRequests(Folder(GetParam()), kMoments)) {}
};

TEST_P(ShopScreenshotsTest, TheShopAndThePurchaseWindow) {
    FrameCursor cursor(game);
    save->SetCoin(1500);
    save->SetDiamond(20);
    save->SetRope(1, true);
    save->SetPlayerName(GetParam().language == "zh" ? "藤蔓小王子" : "Swing King");
    cursor.StepTo(kOpen);
    ShopUI* shop = Build();
    ASSERT_NE(shop, nullptr);
    ShopTryout::tryoutRole = *shop->shopRoleConfig.GetItemByID(2);
    ShopTryout::tryoutRope = *shop->shopRopeConfig.GetItemByID(3);
    cursor.StepTo(kMoments[0].frame);

    Tap(Role(*shop, 1)->prevButton.get());
    cursor.StepTo(kMoments[1].frame);
    ASSERT_TRUE(gm->roleItem());
    EXPECT_EQ(gm->roleItem()->id, 1) << "the unowned role on the character";

    auto* strip = shop->ropeItemContainer->parent()->gameObject().GetComponent<eng::ScrollRect>();
    ASSERT_NE(strip, nullptr);
    strip->SetHorizontalNormalizedPosition(1);
    Tap(Rope(*shop, 5)->prevButton.get());
    cursor.StepTo(kMoments[2].frame);

    strip->SetHorizontalNormalizedPosition(0);
    cursor.StepTo(kMoments[2].frame + 1);
    Tap(Rope(*shop, 2)->buyButton.get());
    cursor.StepTo(kMoments[3].frame);
    PurchaseUI* purchase = PurchaseWindow();
    ASSERT_NE(purchase, nullptr);
    Tap(purchase->okButton.get());
    cursor.StepTo(kMoments[4].frame);
    EXPECT_TRUE(save->GetRope(2));
    Tap(purchase->okButton.get());
    cursor.StepTo(kMoments[4].frame + kStep / 2);

    Tap(Role(*shop, 1)->buyButton.get());
    cursor.StepTo(kMoments[5].frame);
    EXPECT_NE(PurchaseWindow(), nullptr);
    for (const Moment& moment : kMoments)
        EXPECT_TRUE(std::filesystem::exists(MomentShot(Folder(GetParam()), moment))) << moment.name;
    std::cout << "screenshots: " << TestOutputFile(Folder(GetParam())) << "\n";
}

INSTANTIATE_TEST_SUITE_P(Displays, ShopScreenshotsTest,
                         ::testing::Values(HarnessDisplay{1920, 1080, "zh", true},
                                           HarnessDisplay{1920, 1080, "en", true},
                                           HarnessDisplay{1440, 1080, "zh", true},
                                           HarnessDisplay{1440, 1080, "en", true}),
                         [](const ::testing::TestParamInfo<HarnessDisplay>& info) { return DisplayName(info.param); });

}  // namespace
}  // namespace vs::testing
