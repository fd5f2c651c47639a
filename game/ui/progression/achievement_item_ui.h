#pragma once
// One card of the achievement strip: the achievement's icon filling with its progress, what it
// asks and what it pays, and either its progress bar or its collect button. A claimable card
// glows; collecting goes through the achievement manager, doubled by a video while the window's
// double switch is on. A collected card stays disabled.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/flow/template_fields.h"
#include "game/progress/achievement_config.h"
#include "game/ui/progression/doubling_video.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace eng

namespace vs {

class AchievementDisplay;

class AchievementItemUI : public eng::Behaviour {
public:
    static constexpr const char* ReceiveLabel = "领取";
    static constexpr const char* ReceivedLabel = "已领取";
    // Any progress at all shows at least this much bar.
    static constexpr float kLeastShownProgress = 0.1f;
    // A claimable card bounces once as it appears: this much larger at the top, over this long.
    static constexpr float kBounceGrowth = 0.06f;
    static constexpr float kBounceSeconds = 0.35f;

    eng::Ref<eng::Text> reawrdText;
    eng::Ref<eng::Text> describeText;
    eng::Ref<eng::Button> receiveButton;
    eng::Ref<eng::Text> receiveButtonText;
    // The button's picture once collected.
    SpriteRef alreadyReceive;
    eng::Ref<eng::GameObject> progress;
    eng::Ref<eng::Text> progressText;
    eng::Ref<eng::Slider> progressSlider;
    // Where the icon goes.
    eng::Ref<eng::Transform> background;
    // Shown while the card can be collected.
    eng::Ref<eng::GameObject> glow;
    // The role's or rope's picture on the cards that pay one.
    eng::Ref<eng::Image> rewardImage;
    AchievementItem data;
    eng::Ref<AchievementDisplay> icon;
    int multiple = 1;

    // Shows the achievement, its curNumber measured.
    void Init(const AchievementItem& item);
    void SetIconSize();
    void ReceiveButtonOnClick();
    // Collects with the current multiple.
    void Receive();

    void Awake() override;
    void OnDestroy() override;

private:
    void CreateIcon();
    void ShowRewardPicture();
    // The button and the glow as the save has the achievement.
    void ShowState();
    void ShowCollected();
    eng::Routine Bounce();

    eng::Subscription click_;
    DoublingVideo video_;
};

// The progress bar's value for curNumber of target: the share reached, at least
// kLeastShownProgress once above nothing.
float ShownProgress(float curNumber, float target);
// "3 / 10": curNumber rounded down and the target.
std::string ProgressFigure(float curNumber, float target);

}  // namespace vs
