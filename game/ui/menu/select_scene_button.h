#pragma once
// One map card of the main menu: its name and description in the current language, the best
// distance once it is open, and while it is locked the progress on the map before it and the coin
// price. A tap on an open card starts a run there; the price button of a locked card asks once
// more before it takes the coins.
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/flow/catalogues.h"

namespace eng {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace eng

namespace vs {

class SelectSceneButton : public eng::Behaviour {
public:
    eng::Ref<eng::Button> button;
    eng::Ref<eng::Text> titleText;
    eng::Ref<eng::Text> describeText;
    eng::Ref<eng::GameObject> lockState;
    eng::Ref<eng::Slider> progressSlider;
    eng::Ref<eng::Text> progressText;
    eng::Ref<eng::Text> coinText;
    eng::Ref<eng::GameObject> unlockState;
    eng::Ref<eng::Text> distanceText;
    // The price button of a locked card, and what it shows while it waits for the second tap.
    eng::Ref<eng::Button> unlockButton;
    eng::Ref<eng::GameObject> confirmState;
    // The map as the card shows it, a copy: the catalogue may be reloaded while the menu is open.
    std::optional<MapItem> data;

    bool isUnlock() const { return isUnlock_; }
    // A locked card asks the player to confirm the purchase; this is the second tap waiting.
    bool isConfirming() const;

    // Raised when an open card is tapped, before the run starts (the first-visit guide ends here).
    eng::Event<> onClick;
    // Raised when the player buys the card's map.
    eng::Event<> onUnlocked;

    void Init(MapType mapType);
    void ButtonOnClick();
    void UnlockOnClick();
    void LockedOnClick();

    void Awake() override;
    void OnDestroy() override;

private:
    void ShowUnlocked(bool unlocked);
    void ShowConfirming(bool confirming);

    bool isUnlock_ = true;
    eng::Subscription clicked_;
    eng::Subscription unlockClicked_;
};

}  // namespace vs
