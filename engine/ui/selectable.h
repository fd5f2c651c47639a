#pragma once
// Base of the widgets the pointer operates (Button, Toggle, Slider, InputField): whether it
// responds, and how its target graphic shows the pressed and disabled states.
#include "engine/core/math.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_behaviour.h"

namespace eng {

enum class SelectableTransition { None, ColorTint, Scale };

struct SelectableColors {
    Color normalColor = Color::White();
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
};

class Selectable : public UIBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    unsigned uiKinds() const override { return kSelectable; }

    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    // Tinted by ColorTint; the graphic on the same object when not set.
    Ref<Graphic> targetGraphic;
    SelectableColors colors;
    // The object's scale while pressed, relative to its scale at rest (Scale transition), reached
    // over pressSeconds of real time; letting go goes back as fast.
    float pressedScale = 0.92f;
    float pressSeconds = 0.08f;

    // interactable, and no CanvasGroup above switched interaction off (as of the canvas's last rebuild).
    bool IsInteractable() const { return interactable && groupsAllowInteraction_; }
    bool isPressed() const { return pressed_; }

    void Awake() override;
    void OnEnable() override { ShowState(); }
    void OnDisable() override;
    void Update() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

private:
    friend struct SelectableGroupAccess;
    enum class State { Normal, Pressed, Disabled };
    State CurrentState() const;
    void ShowState();
    // Moves the press scale a frame's worth towards pressed or rest; `snap` goes all the way.
    void ShowScale(bool pressed, bool snap);

    bool groupsAllowInteraction_ = true;
    bool pressed_ = false;
    // 0 at rest, 1 fully pressed.
    float pressAmount_ = 0;
    Vec3 restScale_{1, 1, 1};
};

}  // namespace eng
