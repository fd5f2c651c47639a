/*
 * Carries out the rules of a shop entry once for both roles and ropes, with ShopKind supplying the
 * calls that differ. SetInfo works out from the save and the current try-out offer what the entry
 * shows. Selecting an entry moves the frame and previews it on the character, but the save takes
 * it as the choice only if it is owned or being tried out. Buying goes through the purchase
 * window, which calls back to PurchaseCallcak, and a try-out goes through a video; both end by
 * selecting the entry and storing it.
 */
#include "game/ui/shop/shop_item_base.h"

#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/flow/shop_tryout.h"
#include "game/flow/window_names.h"
#include "game/progress/game_save.h"
#include "game/progress/localization.h"
#include "game/progress/sound_manager.h"
#include "game/ui/shop/purchase_ui.h"
#include "game/ui/ui_manager.h"

namespace vs {

namespace {

// Where the two kinds differ: the save's records, the try-out statics and the character's part.
template <class T>
struct ShopKind;

// The general ShopKind has no body, so another kind of entry does not compile until it has a
// specialisation with these same members.
template <>
struct ShopKind<ShopRoleData> {
    static bool Owned(const GameSave& save, int id) { return save.GetRole(id); }
    static void SetOwned(GameSave& save, int id) { save.SetRole(id, true); }
    static void SetCurrent(GameSave& save, int id) { save.SetCurrentRole(id); }
    static std::optional<ShopRoleData>& offer() { return ShopTryout::tryoutRole; }
    static bool& taken() { return ShopTryout::tryoutRoleObtained; }
    static bool Shows(const GameManager& gm, int id) { return gm.roleItem() && gm.roleItem()->id == id; }
    static void Show(GameManager& gm, int id) { gm.SetRole(id); }
};

// Ropes have their own offer and their own taken flag, so trying out a rope leaves the role's
// try-out as it is.
template <>
struct ShopKind<ShopRopeData> {
    static bool Owned(const GameSave& save, int id) { return save.GetRope(id); }
    static void SetOwned(GameSave& save, int id) { save.SetRope(id, true); }
    static void SetCurrent(GameSave& save, int id) { save.SetCurrentRope(id); }
    static std::optional<ShopRopeData>& offer() { return ShopTryout::tryoutRope; }
    static bool& taken() { return ShopTryout::tryoutRopeObtained; }
    static bool Shows(const GameManager& gm, int id) { return gm.ropeItem() && gm.ropeItem()->id == id; }
    static void Show(GameManager& gm, int id) { gm.SetRope(id); }
};

void SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (eng::GameObject* o = object.get()) o->SetActive(active);
}

// Without a Localization this is false, and entries show their Chinese names.
bool English() {
    const Localization* localization = Localization::existing();
    return localization && localization->language == Language::English;
}

}  // namespace

// Each kind gets its own copy of this static, so a selected role and a selected rope can stand
// side by side.
template <class T>
eng::Ref<ShopItemBase<T>> ShopItemBase<T>::currentSelected;

template <class T>
void ShopItemBase<T>::Awake() {
    // The place in this list is also the place in clicks_, which holds three subscriptions; a
    // fourth button needs a larger array.
    const std::pair<eng::Button*, void (ShopItemBase::*)()> handlers[] = {
        {prevButton.get(), &ShopItemBase::PrevButtonOnClick},
        {buyButton.get(), &ShopItemBase::BuyButtonOnClick},
        {tryoutButton.get(), &ShopItemBase::TryoutButtonOnClick},
    };
    for (std::size_t i = 0; i < std::size(handlers); ++i) {
        // Copied out so that the listener captures the pointer by value: handlers is a local array
        // and is gone once Awake returns.
        void (ShopItemBase::*handler)() = handlers[i].second;
        if (eng::Button* button = handlers[i].first)
            clicks_[i] = button->onClick.Listen([this, handler] { (this->*handler)(); });
    }
}

template <class T>
void ShopItemBase<T>::OnDestroy() {
    // The listeners hold a plain pointer to this entry, so they are dropped before it goes.
    for (eng::Subscription& click : clicks_) click.Reset();
}

template <class T>
void ShopItemBase<T>::SetInfo(const T& item) {
    data = item;
    const GameSave* save = GameSave::existing();
    isPurchased = save && ShopKind<T>::Owned(*save, data.id);
    const auto& offer = ShopKind<T>::offer();
    // An entry bought or won while on offer is simply owned.
    const bool onOffer = !isPurchased && offer && offer->id == data.id;
    const bool taken = onOffer && ShopKind<T>::taken();
    isTryouting = taken;
    // Exactly one of these four is switched on. Say entry 3 is on offer: if owned it shows
    // purchased, if not yet taken canTryout, and if taken tryouting. Entry 4, neither owned nor on
    // offer, shows noPurchase with its price.
    SetActive(purchased, isPurchased);
    SetActive(noPurchase, !isPurchased && !onOffer);
    SetActive(canTryout, onOffer && !taken);
    SetActive(tryouting, taken);
    if (!isPurchased) ShowPrice();
    if (eng::Text* name = title.get()) name->SetText(English() ? data.englishName : data.chineseName);
}

template <class T>
void ShopItemBase<T>::ShowPrice() {
    const bool earned = data.isAchievementRrward;
    if (eng::Text* price = priceText.get()) {
        price->SetText(earned ? Translate(AchievementPriceKey) : std::to_string(data.price));
    }
    SetActive(coinIcon, !earned);
    SetActive(achievementBadge, earned);
    eng::Button* button = buyButton.get();
    // From here on only entries earned by an achievement are concerned: their buy button is
    // locked, while a priced entry's button stays as it was.
    if (!earned || !button) return;
    button->interactable = false;
    auto* face = button->gameObject().GetComponent<eng::Image>();
    if (face && lockedFace) face->sprite = lockedFace;
}

template <class T>
void ShopItemBase<T>::SetSelect(bool isSelect) {
    if (!isSelect) {
        SetActive(frame, false);
        return;
    }
    // Selecting the selected entry again changes nothing, neither the save nor the character.
    // Callers that have just changed its ownership or try-out must store the choice themselves.
    if (currentSelected == this) return;
    // The call with false only hides the old frame and returns, so this goes no deeper than one
    // level.
    if (ShopItemBase* previous = currentSelected.get()) previous->SetSelect(false);
    currentSelected = this;
    SetActive(frame, true);
    // An entry that is neither owned nor being tried out is just previewed: the character wears
    // it, but the save keeps the earlier choice.
    if (isPurchased || isTryouting) StoreChoice();
    ShowOnCharacter();
}

template <class T>
void ShopItemBase<T>::StoreChoice() const {
    if (GameSave* save = GameSave::existing()) ShopKind<T>::SetCurrent(*save, data.id);
}

template <class T>
void ShopItemBase<T>::ShowOnCharacter() const {
    GameManager* gm = GameManager::existing();
    if (gm && !ShopKind<T>::Shows(*gm, data.id)) ShopKind<T>::Show(*gm, data.id);
}

template <class T>
void ShopItemBase<T>::PurchaseCallcak() {
    // Set before SetSelect, which reads it to decide whether the choice may be stored. Ownership
    // also reaches the save before the entry becomes the current one there.
    isPurchased = true;
    SetActive(purchased, true);
    SetActive(noPurchase, false);
    if (GameSave* save = GameSave::existing()) ShopKind<T>::SetOwned(*save, data.id);
    SetSelect(true);
    // Already the selected one: SetSelect left the save and the character as they were.
    StoreChoice();
    ShowOnCharacter();
}

template <class T>
void ShopItemBase<T>::PrevButtonOnClick() {
    PlayButtonSound();
    SetSelect(true);
}

template <class T>
void ShopItemBase<T>::BuyButtonOnClick() {
    PlayButtonSound();
    // The purchase window opens only for an entry that coins can still buy.
    if (isPurchased || data.isAchievementRrward) return;
    UIManager* windows = UIManager::existing();
    eng::GameObject* shown = windows ? windows->ShowUI(WindowName::PurchaseUI) : nullptr;
    auto* window = shown ? shown->GetComponent<PurchaseUI>() : nullptr;
    if (!window) return;
    eng::Scene& here = scene();
    eng::Resources* resources = here.Service<eng::Resources>();
    auto picture = resources && !data.sprite.empty() ? resources->Load<eng::Sprite>(data.sprite) : nullptr;
    // The callback runs later, when the coins are taken, and holds a plain pointer to this entry,
    // so it is tied to the entry's life.
    window->CoinPurchase(std::move(picture), data.price, purchasedImageSize,
                         eng::Guarded(Life(), [this] { PurchaseCallcak(); }));
}

template <class T>
void ShopItemBase<T>::TryoutButtonOnClick() {
    // The doubling video's rule: 2 is a video watched to its end; without a video nothing happens.
    video_.PressButton(*this, tryoutButton.get(), true, [this](int watched) {
        if (watched == 2) Tryout();
    });
}

template <class T>
void ShopItemBase<T>::Tryout() {
    // Set first so that SetSelect stores the choice. If the entry was already selected, SetSelect
    // returns early, and the StoreChoice at the end does it instead.
    isTryouting = true;
    SetSelect(true);
    SetActive(canTryout, false);
    SetActive(tryouting, true);
    // This assigns through a reference to the flag in ShopTryout, so a later SetInfo for the same
    // offer finds it taken.
    ShopKind<T>::taken() = true;
    StoreChoice();
}

template <class T>
void ShopItemBase<T>::ShowSprite(eng::Image* image, const std::string& path) {
    if (!image) return;
    eng::Resources* resources = image->scene().Service<eng::Resources>();
    auto picture = resources && !path.empty() ? resources->Load<eng::Sprite>(path) : nullptr;
    // Without its picture the entry still names itself, rather than show a blank square.
    if (!picture) eng::Log::Warning("商店: 没有图片 \"" + path + "\"");
    image->sprite = picture;
    image->gameObject().SetActive(picture != nullptr);
}

// The member bodies live in this file, so both kinds are instantiated here to match the extern
// declarations in the header. A new kind needs a line in both places.
template class ShopItemBase<ShopRoleData>;
template class ShopItemBase<ShopRopeData>;

}  // namespace vs
