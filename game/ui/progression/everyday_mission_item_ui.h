#pragma once
// One row of the daily missions: the mission of its slot, what it pays, and its button in one of
// three states: collect, collected, or not finished. Collecting goes through the mission manager,
// doubled by a video while the window's double switch is on.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/flow/template_fields.h"
#include "game/ui/progression/doubling_video.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

namespace vs {

class EverydayMissionItemUI : public eng::Behaviour {
public:
    static constexpr const char* ReceiveLabel = "领取";
    static constexpr const char* AlreadyReceiveLabel = "已领取";
    static constexpr const char* UncompletedLabel = "未完成";
    // The button label's colour in each state.
    static constexpr eng::Color receiveColor = eng::Color::White();
    static constexpr eng::Color alreadyReceiveColor = eng::Color::White();
    static constexpr eng::Color uncompletedColor{0.75f, 0.75f, 0.75f, 1};

    // The mission slot, 0 to 5.
    int index = 0;
    eng::Ref<eng::Text> missionInfoText;
    eng::Ref<eng::Image> iconImage;
    eng::Ref<eng::Text> amountText;
    eng::Ref<eng::Button> receiveButton;
    eng::Ref<eng::Text> receiveButtonText;
    // The button's pictures in its three states.
    SpriteRef receive;
    SpriteRef alreadyReceive;
    SpriteRef uncompleted;
    // The mission's picture by MissionType.
    std::vector<SpriteRef> typeIcons;
    // The currency beside the amount: coins or diamonds.
    eng::Ref<eng::Image> rewardIcon;
    SpriteRef coinIcon;
    SpriteRef diamondIcon;
    int multiple = 1;

    void SetReceive();
    void SetAlreadyReceive();
    void SetUncompleted();
    void ReceiveButtonOnClick();
    // Collects with the current multiple.
    void Receive();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowMission();
    // The button as the day's progress and the save have the slot.
    void ShowState();
    void ShowButton(bool interactable, const SpriteRef& picture, eng::Color labelColor, const char* label);

    eng::Subscription click_;
    DoublingVideo video_;
};

}  // namespace vs
