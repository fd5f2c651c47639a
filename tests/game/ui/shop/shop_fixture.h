#pragma once
// The game booted headless into the main menu of a new player (the first role and rope owned and
// chosen, no coins), the try-outs on offer those of entries no test buys (unless a test sets or
// draws its own), and the shop a call away.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/game_manager.h"
#include "game/flow/shop_tryout.h"
#include "game/flow/window_names.h"
#include "game/progress/game_save.h"
#include "game/ui/shop/purchase_ui.h"
#include "game/ui/shop/shop_role_item.h"
#include "game/ui/shop/shop_rope_item.h"
#include "game/ui/shop/shop_ui.h"
#include "game/ui/ui_manager.h"
#include "tests/support/game_harness.h"

namespace vs::testing {

// The pop-in of a window and the camera's zoom are over well within this.
constexpr int kShopSettleFrames = 45;

class ShopTest : public ::testing::Test {
protected:
    static constexpr int kOfferedRole = 3;
    static constexpr int kOfferedRope = 3;

    explicit ShopTest(HarnessDisplay display = {.language = "zh", .mainMenu = true},
                      std::vector<eng::ScreenshotRequest> screenshots = {})
        : game({}, std::move(screenshots), display) {
        ShopTryout::Clear();
        ShopTryout::tryoutRole.emplace().id = kOfferedRole;
        ShopTryout::tryoutRope.emplace().id = kOfferedRope;
    }
    ~ShopTest() override { ShopTryout::Clear(); }

    void SetUp() override {
        ASSERT_TRUE(game.ok()) << game.error();
        save = GameSave::existing();
        windows = UIManager::existing();
        gm = GameManager::existing();
        ASSERT_TRUE(save && windows && gm);
    }

    // The shop as the menu's button opens it, the window built but before its first frame.
    ShopUI* Build() {
        eng::GameObject* window = windows->CloseAndShow(WindowName::ShopUI);
        return window ? window->GetComponent<ShopUI>() : nullptr;
    }
    ShopUI* OpenShop() {
        ShopUI* shop = Build();
        game.Step(kShopSettleFrames);
        return shop;
    }
    PurchaseUI* PurchaseWindow() const {
        eng::GameObject* top = windows->top();
        return top ? top->GetComponent<PurchaseUI>() : nullptr;
    }

    // The entries of a list, left to right.
    template <class Item>
    static std::vector<Item*> Entries(const eng::Ref<eng::Transform>& container) {
        std::vector<Item*> entries;
        if (!container) return entries;
        for (const eng::Transform* child : container->children()) {
            if (auto* entry = child->gameObject().GetComponent<Item>()) entries.push_back(entry);
        }
        return entries;
    }
    template <class Item>
    static Item* Entry(const eng::Ref<eng::Transform>& container, int id) {
        for (Item* entry : Entries<Item>(container)) {
            if (entry->data.id == id) return entry;
        }
        return nullptr;
    }
    static ShopRoleItem* Role(const ShopUI& shop, int id) { return Entry<ShopRoleItem>(shop.roleItemContainer, id); }
    static ShopRopeItem* Rope(const ShopUI& shop, int id) { return Entry<ShopRopeItem>(shop.ropeItemContainer, id); }

    // A finger on the middle of the widget, through the real input path, in the next frame.
    void Tap(const eng::Behaviour* widget) {
        ASSERT_NE(widget, nullptr);
        const auto* rect = widget->gameObject().GetComponent<eng::RectTransform>();
        ASSERT_NE(rect, nullptr);
        const eng::Rect bounds = rect->ScreenBounds();
        game.TapScreen({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    }
    // The tap and the frames it takes.
    void Press(const eng::Behaviour* widget) {
        Tap(widget);
        game.Step(3);
    }

    GameHarness game;
    GameSave* save = nullptr;
    UIManager* windows = nullptr;
    GameManager* gm = nullptr;
};

}  // namespace vs::testing
