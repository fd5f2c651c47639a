/*
 * Compares a parameter's current value with a fixed target. The target is the left operand, so
 * Greater passes while the value is below it.
 */
#include "game/ai/transition_condition.h"

namespace vs {

bool FloatCondition::Check() {
    const float value = parameter_->value();
    switch (conditionType_) {
        case FloatConditionType::Greater:
            return targetValue_ > value;
        case FloatConditionType::Less:
            // Equality counts as Less here, unlike in IntCondition: with target 5, a value of 5
            // passes Less and 4 passes Greater.
            return targetValue_ <= value;
    }
    return false;
}

bool IntCondition::Check() {
    const int value = parameter_->value();
    switch (conditionType_) {
        case IntConditionType::Greater:
            return targetValue_ > value;
        case IntConditionType::Less:
            return targetValue_ < value;
        case IntConditionType::Equal:
            return targetValue_ == value;
        case IntConditionType::NotEqual:
            return targetValue_ != value;
    }
    return false;
}

}  // namespace vs
