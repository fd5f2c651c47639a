#pragma once
// The small panel that announces the match place: it slides in from the side to the middle,
// stays three seconds, slides back and removes itself. It floats over every window.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

namespace vs {

class ResultTipUI : public eng::Behaviour {
public:
    static constexpr float SlideSpeed = 5;  // slides per second
    static constexpr float StaySeconds = 3;

    eng::Ref<eng::RectTransform> tipTrans;
    eng::Ref<eng::Text> tipText;

    void Show(const std::string& tip);

private:
    eng::Routine SlideInAndOut();
};

}  // namespace vs
