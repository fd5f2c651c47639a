#pragma once
// The named values a state machine's conditions read. Each remembers the value it was made with
// and returns to it on reset.
namespace vs {

class TransitionParameter {
public:
    virtual ~TransitionParameter() = default;
    virtual void ResetValue() = 0;
};

template <class T>
class ValueParameter : public TransitionParameter {
public:
    ValueParameter() = default;
    explicit ValueParameter(T value) : defaultValue_(value), value_(value) {}
    T value() const { return value_; }
    void SetValue(T value) { value_ = value; }
    void ResetValue() override { value_ = defaultValue_; }

private:
    T defaultValue_{};
    T value_{};
};

using BoolParameter = ValueParameter<bool>;
using FloatParameter = ValueParameter<float>;
using IntParameter = ValueParameter<int>;

// A trigger: set once, consumed by the first read that sees it.
class ToggleParameter : public TransitionParameter {
public:
    ToggleParameter() = default;
    explicit ToggleParameter(bool value) : defaultValue_(value), _value(value) {}
    // True once after being set, then false until set again.
    bool value() {
        const bool was = _value;
        _value = false;
        return was;
    }
    // Reads without consuming.
    bool isSet() const { return _value; }
    void SetValue(bool value) { _value = value; }
    void ResetValue() override { _value = defaultValue_; }

private:
    bool defaultValue_ = false;
    bool _value = false;
};

}  // namespace vs
