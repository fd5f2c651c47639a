#pragma once
// The tests a transition makes on the machine's parameters. A condition holds its parameter by
// pointer: both belong to the same machine, which outlives them.
#include <cstdint>

#include "game/ai/transition_parameter.h"

namespace vs {

enum class FloatConditionType : std::int32_t { Greater = 0, Less = 1 };
enum class IntConditionType : std::int32_t { Greater = 0, Less = 1, Equal = 2, NotEqual = 3 };

class TransitionCondition {
public:
    virtual ~TransitionCondition() = default;
    virtual bool Check() = 0;
};

// Passes when the toggle is set, and consumes it.
class ToggleCondition final : public TransitionCondition {
public:
    explicit ToggleCondition(ToggleParameter& parameter) : parameter_(&parameter) {}
    bool Check() override { return parameter_->value(); }

private:
    ToggleParameter* parameter_;
};

class BoolCondition final : public TransitionCondition {
public:
    BoolCondition(bool targetValue, const BoolParameter& parameter)
        : targetValue_(targetValue), parameter_(&parameter) {}
    bool Check() override { return parameter_->value() == targetValue_; }

private:
    bool targetValue_;
    const BoolParameter* parameter_;
};

// Greater: the target lies above the value; Less: the target lies at or below it.
class FloatCondition final : public TransitionCondition {
public:
    FloatCondition(float targetValue, const FloatParameter& parameter, FloatConditionType type)
        : targetValue_(targetValue), parameter_(&parameter), conditionType_(type) {}
    bool Check() override;

private:
    float targetValue_;
    const FloatParameter* parameter_;
    FloatConditionType conditionType_;
};

// Greater: the target lies above the value; Less: below it; Equal and NotEqual compare.
class IntCondition final : public TransitionCondition {
public:
    IntCondition(int targetValue, const IntParameter& parameter, IntConditionType type)
        : targetValue_(targetValue), parameter_(&parameter), conditionType_(type) {}
    bool Check() override;

private:
    int targetValue_;
    const IntParameter* parameter_;
    IntConditionType conditionType_;
};

}  // namespace vs
