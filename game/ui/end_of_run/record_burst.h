#pragma once
// The burst behind the result window's title when a run sets a record: it pops out with an
// overshoot as it is switched on, then its rays turn slowly as long as the window shows.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace eng {
class Transform;
}

namespace vs {

class RecordBurst : public eng::Behaviour {
public:
    static constexpr float PopSeconds = 0.45f;
    static constexpr float RaysDegreesPerSecond = 24;

    // The burst's size share at a moment of its pop (1 from PopSeconds on).
    static float PopScale(float seconds);

    void OnEnable() override;
    void Update() override;

private:
    float elapsed_ = 0;
};

}  // namespace vs
