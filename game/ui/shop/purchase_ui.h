#pragma once
// The shop's confirmation of a purchase, over the shop: the entry's picture and price, and one
// button in one of three states: the coins are short (it cannot be pressed), buy, and bought (it
// closes the window). The close button always closes it.
#include <functional>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/flow/template_fields.h"
#include "game/ui/ui_base.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace vs {

class PurchaseUI : public UIBase {
public:
    static constexpr const char* CannotBuyTitle = "无法购买";
    static constexpr const char* ShortOfCoinsLabel = "金币不足";
    static constexpr const char* AskTitle = "是否购买？";
    static constexpr const char* BuyLabel = "购买";
    static constexpr const char* BoughtTitle = "购买成功！";
    static constexpr const char* BoughtLabel = "确定";
    // purchaseType: nothing asked yet, or a price in coins.
    static constexpr int kNoPurchase = -1;
    static constexpr int kCoinPurchase = 0;

    eng::Ref<eng::Text> title;
    eng::Ref<eng::Image> displayImage;
    eng::Ref<eng::Button> okButton;
    eng::Ref<eng::Text> buttonText;
    eng::Ref<eng::Button> closeButton;
    // The OK button's faces: coins short, bought, and buy.
    SpriteRef invalid;
    SpriteRef purchased;
    SpriteRef unpurchased;
    // The price as the window shows it.
    eng::Ref<eng::Text> priceText;
    int price = 0;
    bool isPurchased = false;
    std::function<void()> callback;
    int purchaseType = kNoPurchase;

    // Asks to buy the picture's entry for price coins; callback grants it once the coins are taken.
    void CoinPurchase(SpriteRef picture, int coins, eng::Vec2 imageSize, std::function<void()> onBought);
    void OkButtonOnClick();
    void CloseButtonOnClick();

    // Enter presses OK, Esc closes.
    eng::Selectable* DefaultButton() override;
    eng::Selectable* BackButton() override;
    void Awake() override;
    void OnClose() override;

private:
    void ShowState(const char* titleKey, const char* labelKey, const SpriteRef& face, bool pressable);
    void Close();

    eng::Subscription okClick_;
    eng::Subscription closeClick_;
    bool closed_ = false;
};

}  // namespace vs
