#pragma once
// The combo counter: a panel that slides in from the right at the first link of a chain and
// rolls each new number up from below while the old one fades.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

namespace vs {

// Where the two numbers stand at a moment t (0 … 1) of a roll, for a panel H high.
struct ComboRollPose {
    float incomingY, incomingAlpha;
    float outgoingY, outgoingAlpha;
};
ComboRollPose ComboRollAt(float t, float panelHeight);
// Odd values roll in on text1, even ones on text2, so the two texts take turns.
bool RollsInOnFirstText(int value);

class Combo : public eng::Behaviour {
public:
    static constexpr float kRollSpeed = 5;   // per second: a roll takes 0.2 s
    static constexpr float kSlideSpeed = 10;  // per second: the slide-in takes 0.1 s

    eng::Ref<eng::Text> text1;
    eng::Ref<eng::Text> text2;
    eng::Ref<eng::RectTransform> trans;

    void ShowCombo(int value);
    // Back to "1", parked out of view, and off.
    void Hide();

    void OnEnable() override;

private:
    eng::Routine SlideIn();
    eng::Routine Roll(int value);

    eng::RoutineHandle roll_;
};

}  // namespace vs
