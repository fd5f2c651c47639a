// The shop and its purchase window on every screen shape in both languages, with every kind of
// entry shown (owned, priced, on offer, tried out, an achievement's): the widgets stay on the
// screen and clear of each other and, through a whole swing, of the zoomed character; every text
// fits its box; a card keeps its parts inside itself and the strip keeps the cards' frames; and
// on the notched screen the counters move where the window puts them there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/hud/screen_boxes.h"
#include "game/swing/camera_control.h"
#include "tests/game/ui/shop/shop_fixture.h"
#include "tests/support/layout_boxes.h"

namespace vs::testing {
namespace {

// Longer than one swing of the character on its 3-unit rope (about 3.4 seconds).
constexpr int kSwingFrames = 240;

eng::Rect Box(const eng::GameObject& widget) {
    return WidgetScreenBox(*widget.GetComponent<eng::RectTransform>());
}
eng::Rect Box(const eng::Behaviour& widget) {
    return Box(widget.gameObject());
}
eng::Rect Bounds(const eng::GameObject& part) {
    return part.GetComponent<eng::RectTransform>()->ScreenBounds();
}

bool Inside(const eng::Rect& inner, const eng::Rect& outer) {
    constexpr float kSliver = 1;
    return inner.x >= outer.x - kSliver && inner.y >= outer.y - kSliver && inner.xMax() <= outer.xMax() + kSliver &&
           inner.yMax() <= outer.yMax() + kSliver;
}

class ShopLayoutTest : public ShopTest, public ::testing::WithParamInterface<HarnessDisplay> {
protected:
    ShopLayoutTest() : ShopTest(GetParam()) {}

    // Owned, priced, on offer and taken (a role), on offer (a rope), and the achievement's entries.
    ShopUI* OpenWithEveryKindOfEntry() {
        save->SetDiamond(20);
        save->SetRope(1, true);
        ShopUI* shop = Build();
        if (!shop) return nullptr;
        ShopTryout::tryoutRole = *shop->shopRoleConfig.GetItemByID(2);
        ShopTryout::tryoutRoleObtained = true;
        ShopTryout::tryoutRope = *shop->shopRopeConfig.GetItemByID(2);
        game.Step(kShopSettleFrames);
        return shop;
    }
    eng::Vec2 screen() const { return {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)}; }
    std::string where(const char* window) const { return DisplayName(GetParam()) + " " + window; }

    template <class Item>
    void ExpectCardsWhole(const eng::Ref<eng::Transform>& container, const std::string& what) {
        const auto* strip = container->parent()->gameObject().GetComponent<eng::ScrollRect>();
        ASSERT_NE(strip, nullptr);
        const eng::Rect view = Bounds(strip->gameObject());
        for (const Item* entry : Entries<Item>(container)) {
            const std::string card = what + " " + std::to_string(entry->data.id);
            const eng::Rect face = Bounds(entry->gameObject());
            const eng::Rect frame = Bounds(*entry->frame);
            EXPECT_TRUE(frame.y >= view.y - 1 && frame.yMax() <= view.yMax() + 1)
                << card << ": the frame fits the strip's height";
            for (const eng::GameObject* part :
                 {&entry->prevButton->gameObject(), &entry->title->gameObject(), entry->noPurchase.get(),
                  entry->purchased.get(), entry->canTryout.get(), entry->tryouting.get()}) {
                EXPECT_TRUE(Inside(Bounds(*part), face)) << card << ": " << part->name();
            }
        }
    }
};

TEST_P(ShopLayoutTest, TheShopsWidgetsAndCardsOnScreenApartAndClearOfTheSwingingCharacter) {
    ShopUI* shop = OpenWithEveryKindOfEntry();
    ASSERT_TRUE(shop && shop->coinText && shop->playerNameInput && shop->randomNameButton);
    const eng::Transform* lists = shop->transform().Find("Lists");
    ASSERT_NE(lists, nullptr);
    const std::vector<NamedBox> boxes = {
        {"back", Box(*shop->backgroundButton)},
        {"name", Box(*shop->playerNameInput)},
        {"random name", Box(*shop->randomNameButton)},
        {"counters", Box(shop->coinText->transform().parent()->gameObject())},
        {"lists", Box(lists->gameObject())},
    };
    ExpectOnScreenAndApart(boxes, screen(), where("shop"));
    ExpectTextsFit(shop->gameObject(), where("shop"));
    ExpectCardsWhole<ShopRoleItem>(shop->roleItemContainer, where("role"));
    ExpectCardsWhole<ShopRopeItem>(shop->ropeItemContainer, where("rope"));

    const CameraControl* camera = game.scene().Part<CameraControl>();
    ASSERT_TRUE(gm->playerTrans() && camera && camera->mainCamera());
    for (int frame = 0; frame < kSwingFrames; ++frame) {
        const NamedBox character{"the character", BodyScreenBox(*gm->playerTrans(), *camera->mainCamera())};
        ASSERT_GT(character.rect.width, 50) << "the character is drawn";
        ExpectClearOf(character, boxes, where("shop") + " frame " + std::to_string(frame));
        if (::testing::Test::HasFailure()) break;
        game.Step();
    }
}

TEST_P(ShopLayoutTest, TheCountersMoveOnTheNotchedScreenOnly) {
    ShopUI* shop = OpenShop();
    ASSERT_TRUE(shop && shop->coinText);
    const auto* counters = shop->coinText->transform().parent()->gameObject().GetComponent<eng::RectTransform>();
    const bool notched = screen() == ShopUI::kNotchedScreen;
    EXPECT_EQ(counters->anchoredPosition() == ShopUI::kNotchedCounterPosition, notched);
}

// Each of the three states, with the longest texts of both kinds of entry.
TEST_P(ShopLayoutTest, ThePurchaseWindowInEachOfItsStates) {
    save->SetCoin(1300);
    ShopUI* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    for (const int id : {2, 1}) {
        Press(Role(*shop, id)->buyButton.get());
        game.Step(kShopSettleFrames);
        PurchaseUI* window = PurchaseWindow();
        ASSERT_NE(window, nullptr);
        const std::string what = where(id == 2 ? "coins short" : "buying");
        auto boxes = [&] {
            return std::vector<NamedBox>{{"title", Box(*window->title)},
                                         {"picture", Box(*window->displayImage)},
                                         {"price", Box(window->priceText->transform().parent()->gameObject())},
                                         {"ok", Box(*window->okButton)},
                                         {"close", Box(*window->closeButton)}};
        };
        ExpectOnScreenAndApart(boxes(), screen(), what);
        ExpectTextsFit(window->gameObject(), what);
        if (id == 1) {
            Press(window->okButton.get());
            ExpectOnScreenAndApart(boxes(), screen(), where("bought"));
            ExpectTextsFit(window->gameObject(), where("bought"));
        }
        Press(window->closeButton.get());
        game.Step(kShopSettleFrames);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShopLayoutTest, ::testing::ValuesIn(EveryShape(true)),
                         [](const ::testing::TestParamInfo<HarnessDisplay>& info) { return DisplayName(info.param); });

}  // namespace
}  // namespace vs::testing
