#pragma once
// A value between minValue and maxValue, set by pressing or dragging along the slider. The fill
// rectangle stretches from the start to the value; the handle sits at the value.
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace eng {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    // Clamped to the range (and rounded when wholeNumbers).
    float value() const { return Constrain(value_); }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    void Start() override { UpdateVisuals(); }
    void Update() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    bool UseDragThreshold() const override { return false; }

private:
    float Constrain(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vec2 screen);
    int axis() const {
        return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    }

    float value_ = 0;
};

}  // namespace eng
