#pragma once
// One chest of the daily mission bar: what it holds, a glow while it can be opened, and its open
// picture once opened. Opening goes through the mission manager; no video doubles a chest.
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/flow/template_fields.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace eng

namespace vs {

class ProgressRewardItem : public eng::Behaviour {
public:
    // The chest's picture, its open picture once opened.
    eng::Ref<eng::Image> rewardImage;
    SpriteRef openSprite;
    eng::Ref<eng::Image> iconImage;
    eng::Ref<eng::Text> amountText;
    eng::Ref<eng::GameObject> outline;
    // 1 coins, 2 diamonds (RewardType).
    int rewardType = 1;
    int rewardAmount = 0;
    int index = 0;
    eng::Ref<eng::Button> rewardButton;

    // Chest index: whether it can be opened now, and how it shows.
    void SetItem(bool interactable, int index);
    void RewardButtonOnClick();

    void Awake() override;
    void OnDestroy() override;

private:
    void ShowOpen();

    eng::Subscription click_;
};

}  // namespace vs
