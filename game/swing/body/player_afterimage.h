#pragma once
// Shows the afterimage for a second each time the combo grows: every ghost trail of the figure
// and the trail objects. Each change starts its own timer, so the first to end switches them off.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace eng {
class GameObject;
}

namespace vs {

class GhostTrail;

class PlayerAfterimage : public eng::Behaviour {
public:
    static constexpr float ShowSeconds = 1;

    std::vector<eng::Ref<GhostTrail>> afterimage;
    std::vector<eng::Ref<eng::GameObject>> trailEffect;

    void Awake() override;
    // The trails' pools are made with the character, not in the frame of the first combo.
    void Start() override;
    void OnDestroy() override;
    void DisplayAfterimage(bool isShow);

private:
    void OnComboChanged(int combo);
    eng::Routine ShowForAWhile();

    eng::Subscription comboSubscription_;
};

}  // namespace vs
