#pragma once
// A lit icon that throbs: the full pepper meter's blaze. Enabled and disabled by its owner.
#include "engine/core/behaviour.h"

namespace vs {

class IconPulse : public eng::Behaviour {
public:
    static constexpr float kBeatsPerSecond = 2.5f;
    static constexpr float kSwell = 0.12f;  // share of the icon's size

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float elapsed_ = 0;
};

}  // namespace vs
