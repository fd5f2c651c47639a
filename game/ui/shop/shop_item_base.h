#pragma once
// One entry of a shop list (a role or a rope) and the rules both kinds share: what the entry
// shows (its name, its price or "obtained through an achievement", owned, a try-out on offer or
// taken), the selection frame (one entry of each kind at a time, previewed on the character even
// when not owned), the buy button that opens the purchase window, and the try-out after a video.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/flow/shop_catalogue.h"
#include "game/flow/template_fields.h"
#include "game/ui/progression/doubling_video.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace vs {

template <class T>
class ShopItemBase : public eng::Behaviour {
public:
    static constexpr const char* AchievementPriceKey = "成就获得";

    // The entry of this kind that carries the selection frame.
    static eng::Ref<ShopItemBase> currentSelected;

    // The preview area: a tap selects the entry.
    eng::Ref<eng::Button> prevButton;
    eng::Ref<eng::Text> title;
    // The price badge, shown while the entry is neither owned nor on offer.
    eng::Ref<eng::GameObject> noPurchase;
    eng::Ref<eng::Text> priceText;
    eng::Ref<eng::Button> buyButton;
    eng::Ref<eng::GameObject> purchased;
    // The try-out offer, and the badge once it is taken.
    eng::Ref<eng::GameObject> canTryout;
    eng::Ref<eng::Button> tryoutButton;
    eng::Ref<eng::GameObject> tryouting;
    eng::Ref<eng::GameObject> frame;
    // The coin beside the price, hidden on an entry that no coins buy; the achievement badge shown
    // on one; and the buy button's face then.
    eng::Ref<eng::GameObject> coinIcon;
    eng::Ref<eng::GameObject> achievementBadge;
    SpriteRef lockedFace;
    bool isPurchased = false;
    // The try-out of this entry is on offer and taken: it plays like an owned one.
    bool isTryouting = false;
    T data;
    // The picture's size in the purchase window.
    eng::Vec2 purchasedImageSize;

    virtual void SetInfo(const T& item);
    virtual void SetSelect(bool isSelect);
    // A purchase of the entry went through: owned, selected and on the character.
    virtual void PurchaseCallcak();

    void PrevButtonOnClick();
    void BuyButtonOnClick();
    // Plays a rewarded video; a video watched to its end takes the try-out.
    void TryoutButtonOnClick();
    void Tryout();

    void Awake() override;
    void OnDestroy() override;

protected:
    explicit ShopItemBase(eng::Vec2 imageSize) : purchasedImageSize(imageSize) {}
    // Shows the sprite at the path, or hides the image when there is none.
    static void ShowSprite(eng::Image* image, const std::string& path);

private:
    void ShowPrice();
    // The save's choice becomes this entry.
    void StoreChoice() const;
    // The character shows this entry, unless it already does.
    void ShowOnCharacter() const;

    eng::Subscription clicks_[3];
    DoublingVideo video_;
};

extern template class ShopItemBase<ShopRoleData>;
extern template class ShopItemBase<ShopRopeData>;

}  // namespace vs
