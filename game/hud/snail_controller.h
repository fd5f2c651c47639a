#pragma once
// The snail meter: up to three charges, one spent per slow-down; a fourth is not kept.
#include <array>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace eng {
class GameObject;
}

namespace vs {

class SnailController : public eng::Behaviour {
public:
    static constexpr int TargetNumber = 3;

    std::array<eng::Ref<eng::GameObject>, TargetNumber> icons;
    int currentNumber() const { return currentNumber_; }

    void Add();
    void Sub();
    void MakeZero();

private:
    int currentNumber_ = 0;
};

}  // namespace vs
