#pragma once
// The shop: the character large and live on the left (the camera zooms to it), the role and rope
// lists on the right, the coin and diamond counters, and the player's name with a random-name
// button. Selecting an entry shows it on the character at once; leaving puts the character back
// on the saved role and rope. The try-out offers stay the same for every opening until the game
// controller ends them (ShopTryout).
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/flow/shop_catalogue.h"
#include "game/flow/template_fields.h"
#include "game/ui/ui_base.h"

namespace eng {
class Button;
class GameObject;
class InputField;
class Text;
class Transform;
}  // namespace eng

namespace vs {

class ShopUI : public UIBase {
public:
    // The coin counter reaches a new value in 1 / kCountSpeed seconds.
    static constexpr float kCountSpeed = 2.5f;
    // The counters' panel on the one screen whose corners cut into its usual place.
    static constexpr eng::Vec2 kNotchedScreen{2436, 1125};
    static constexpr eng::Vec2 kNotchedCounterPosition{0, 145};

    // Leaves the shop.
    eng::Ref<eng::Button> backgroundButton;
    ShopRoleConfig shopRoleConfig;
    ShopRopeConfig shopRopeConfig;
    eng::Ref<eng::Text> coinText;
    eng::Ref<eng::Text> diamondText;
    // Shown once there are diamonds.
    eng::Ref<eng::GameObject> diamondCounter;
    eng::Ref<eng::Transform> roleItemContainer;
    eng::Ref<eng::Transform> ropeItemContainer;
    TemplateRef shopRoleItem;
    TemplateRef shopRopeItem;
    eng::Ref<eng::InputField> playerNameInput;
    eng::Ref<eng::Button> randomNameButton;

    void CreateShopItem();
    void CoinListener(int coins);
    void DiamondListener(int diamonds);
    void BackgroundButtonOnClick();
    void OnPlayerNameInputEndEdit(const std::string& text);
    void RandomNameButtonOnClick();
    // Where an edit of the name reaches the save.
    void StorePlayerName(const std::string& name);

    // Esc leaves the shop.
    eng::Selectable* BackButton() override;
    void Start() override;
    void OnClose() override;

private:
    void WireButtons();
    void FollowTheCounts();
    void MoveCountersOnNotchedScreen();
    eng::Routine CountCoins(int coins);

    eng::Subscription clicks_[2];
    eng::Subscription nameEdited_;
    eng::Subscription coinChanged_;
    eng::Subscription diamondChanged_;
    eng::RoutineHandle counting_;
    bool closed_ = false;
};

// The coin counter's figure t seconds times kCountSpeed into a count from `from` to `to`.
int CountedCoins(int from, int to, float t);

}  // namespace vs
