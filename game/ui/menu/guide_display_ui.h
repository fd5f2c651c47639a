#pragma once
// The pointer overlay: it dims the screen around one control and waits for it. In the main menu
// it points at the first map's card until that card is tapped; in a run it points at the
// slow-down button, with the game paused, until the next tap anywhere. The taught control is moved
// above the dimming for that time and put back after.
#include <cstddef>
#include <typeindex>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace eng {
class Button;
class GameObject;
class Graphic;
class RectTransform;
class Transform;
}  // namespace eng

namespace vs {

class GuideDisplayUI : public eng::Behaviour {
public:
    eng::Ref<eng::Button> backgeoundButton;
    eng::Ref<eng::GameObject> mainMenuPrompt;
    eng::Ref<eng::GameObject> snailPrompt;
    eng::Ref<eng::RectTransform> handle;
    eng::Ref<eng::Button> button;
    eng::Ref<eng::RectTransform> target;
    eng::Ref<eng::Transform> originalParent;

    // Builds the overlay from its template as the last child of `parent`; null without a template.
    static GuideDisplayUI* Create(eng::Transform& parent);

    void ShowMainMenuGuide(eng::RectTransform& target, eng::Button& button);
    void EndMainMenuGuide();
    void ShowSnailGuide(eng::RectTransform& target);
    void EndSnailGuide();

    void Update() override;
    void OnDestroy() override;
    // Found without a walk of the window it lies over.
    std::type_index TrackType() const override { return typeid(GuideDisplayUI); }

private:
    void TakeTarget(eng::RectTransform& taught);
    void ReturnTarget();
    void PointAt(const eng::RectTransform& taught);

    eng::Subscription clicked_;
    eng::Ref<eng::Graphic> silencedGraphic_;
    eng::Vec3 originalPosition_;
    std::size_t originalIndex_ = 0;
    float bob_ = 0;
    float handleRestY_ = 0;
};

}  // namespace vs
