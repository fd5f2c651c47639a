#pragma once
// The achievement window: a strip of cards that swings in from the bottom-right corner, built one
// card a frame, starting with what can be collected, then what is under way, then what is
// collected. Round arrows scroll it a step at a time and a drag scrolls it freely. Its double
// switch, on at launch and kept for the run, makes a collect button play a video to pay twice.
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/flow/template_fields.h"
#include "game/progress/achievement_config.h"
#include "game/ui/ui_base.h"

namespace eng {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace eng

namespace vs {

class AchievementUI : public UIBase {
public:
    eng::Ref<eng::RectTransform> background;
    eng::Ref<eng::Button> closeButton;
    eng::Ref<eng::Button> doubleButton;
    eng::Ref<eng::Button> leftButton;
    eng::Ref<eng::Button> rightButton;
    eng::Ref<eng::ScrollRect> scrollRect;
    eng::Ref<eng::GameObject> selected;
    eng::Ref<eng::GameObject> noSelected;
    TemplateRef roleCardTemplate;
    TemplateRef ropeCardTemplate;
    TemplateRef coinCardTemplate;
    // Cards of diamond rewards; the coin card when not set.
    TemplateRef diamondCardTemplate;
    // Degrees a second of the swing-in.
    float speed = 180;
    bool isScrolling = false;
    // One arrow press, and the arrows' speed, in normalised positions of the strip.
    float scrollDis = 0.1f;
    float scrollSpeed = 0.5f;
    AchievementConfig config;

    static bool isDoubleReward() { return _isDoubleReward; }
    static void SetDoubleReward(bool on) { _isDoubleReward = on; }

    // Esc closes.
    eng::Selectable* BackButton() override;

    void Start() override;
    void OnClose() override;

    eng::Routine CreateAchievementItem();
    void CloseButtonOnClick();
    void Scroll(bool isLeft);
    void LeftButtonOnClick();
    void RightButtonOnClick();
    void DoubleButtonOnClick();

private:
    static bool _isDoubleReward;

    void WireButtons();
    void MeasureAndSort();
    // Stands the panel on its bottom-right corner, turned away, and swings it upright.
    void StartSwingIn();
    eng::Routine SwingIn();
    eng::Routine ScrollTo(float target);
    TemplateRef CardTemplate(RewardType type) const;

    eng::Subscription clicks_[4];
    bool closed_ = false;
};

}  // namespace vs
