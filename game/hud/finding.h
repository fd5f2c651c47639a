#pragma once
// The prompt shown while opponents are sought: it pops up and its dots run while it is shown.
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace eng {
class RectTransform;
class Text;
}  // namespace eng

namespace vs {

// The prompt's text at a step of its cycle: the base text with 1, 2, 3 and then no dots.
std::string FindingTextAt(const std::string& base, int step);

class Finding : public eng::Behaviour {
public:
    static constexpr float kPopSpeed = 5;        // per second: the pop-up takes 0.2 s
    static constexpr float kDotSeconds = 0.5f;

    eng::Ref<eng::RectTransform> findingPrompt;
    eng::Ref<eng::Text> findingText;

    void Awake() override;
    void OnEnable() override;

private:
    eng::Routine PopUp();
    eng::Routine RunDots();

    std::string base_;
};

}  // namespace vs
