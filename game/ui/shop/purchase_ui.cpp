/*
 * Runs the purchase window from the question to the result. CoinPurchase keeps the price and the
 * callback and shows either the buy state or the short-of-coins state. The OK button then passes
 * both to ShopPurchase, and once that succeeds the same button closes the window. After OnClose,
 * closed_ keeps late presses from buying or closing anything.
 */
#include "game/ui/shop/purchase_ui.h"

#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/progress/game_save.h"
#include "game/progress/sound_manager.h"
#include "game/ui/shop/shop_purchase.h"
#include "game/ui/ui_manager.h"

namespace vs {

eng::Selectable* PurchaseUI::DefaultButton() {
    return okButton.get();
}

eng::Selectable* PurchaseUI::BackButton() {
    return closeButton.get();
}

void PurchaseUI::Awake() {
    if (eng::Button* button = okButton.get()) okClick_ = button->onClick.Listen([this] { OkButtonOnClick(); });
    if (eng::Button* button = closeButton.get()) closeClick_ = button->onClick.Listen([this] { CloseButtonOnClick(); });
}

void PurchaseUI::OnClose() {
    closed_ = true;
    okClick_.Reset();
    closeClick_.Reset();
}

void PurchaseUI::CoinPurchase(SpriteRef picture, int coins, eng::Vec2 imageSize, std::function<void()> onBought) {
    purchaseType = kCoinPurchase;
    price = coins;
    callback = std::move(onBought);
    if (eng::Image* image = displayImage.get()) {
        image->sprite = std::move(picture);
        image->gameObject().SetActive(image->sprite != nullptr);
        if (auto* rect = image->gameObject().GetComponent<eng::RectTransform>()) rect->SetSizeDelta(imageSize);
    }
    if (eng::Text* text = priceText.get()) text->SetText(std::to_string(price));
    const GameSave* save = GameSave::existing();
    // Having exactly the price is enough: at a price of 100, 100 coins can buy and 99 cannot.
    // Without a save the coins count as short.
    if (!save || save->coin() < price) {
        ShowState(CannotBuyTitle, ShortOfCoinsLabel, invalid, false);
    } else {
        ShowState(AskTitle, BuyLabel, unpurchased, true);
    }
}

void PurchaseUI::ShowState(const char* titleKey, const char* labelKey, const SpriteRef& face, bool pressable) {
    if (eng::Text* text = title.get()) text->SetText(titleKey);
    if (eng::Text* text = buttonText.get()) text->SetText(labelKey);
    eng::Button* button = okButton.get();
    if (!button) return;
    button->interactable = pressable;
    auto* image = button->gameObject().GetComponent<eng::Image>();
    // A state without a face of its own keeps the picture the button already has.
    if (image && face) image->sprite = face;
}

void PurchaseUI::OkButtonOnClick() {
    if (closed_) return;
    // Checked before buying, so a second press closes the window instead of taking the coins
    // again.
    if (isPurchased) {
        PlayButtonSound();
        Close();
        return;
    }
    GameSave* save = GameSave::existing();
    // A failed purchase leaves the window in its present state, without a sound. Before
    // CoinPurchase the type is kNoPurchase, so a press does nothing.
    if (purchaseType != kCoinPurchase || !save || !ShopPurchase::BuyWithCoins(*save, price, callback)) return;
    isPurchased = true;
    ShowState(BoughtTitle, BoughtLabel, purchased, true);
    PlayButtonSound();
}

void PurchaseUI::CloseButtonOnClick() {
    PlayButtonSound();
    Close();
}

void PurchaseUI::Close() {
    UIManager* manager = UIManager::existing();
    // CloseUI is not told which window to close, so it is called only while this one is on top.
    if (!closed_ && manager && manager->top() == &gameObject()) manager->CloseUI();
}

}  // namespace vs
