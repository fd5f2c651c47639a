#pragma once
// The pepper meter: three charges, the third starts a sprint at once. It empties when the sprint
// ends, on a restart and when the controller clears its count.
#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace vs {

class SpecialThingItem;

class SpecialThingController : public eng::Behaviour {
public:
    static constexpr int TargetNumber = 3;

    std::array<eng::Ref<SpecialThingItem>, TargetNumber> things;
    int currentNumber() const { return currentNumber_; }

    void Add();
    void MakeZero();

    void Start() override;
    void OnDestroy() override;

private:
    int currentNumber_ = 0;
    eng::Subscription restart_;
    eng::Subscription sprintEnd_;
};

}  // namespace vs
