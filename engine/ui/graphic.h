#pragma once
// Base of the visible widgets (Image, Text): a colour and whether the pointer can hit it.
#include "engine/core/math.h"
#include "engine/ui/ui_behaviour.h"

namespace eng {

class Renderer;

class Graphic : public UIBehaviour {
public:
    unsigned uiKinds() const override { return kGraphic; }

    Color color = Color::White();
    // Whether pointer events can land on this graphic.
    bool raycastTarget = true;

    // Set by selectable transitions and multiplied into color, so the widget's own colour stays.
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    // color × tint, with the alpha of the canvas groups above multiplied in.
    Color FinalColor(float groupAlpha) const {
        Color c = color * tint_;
        c.a *= groupAlpha;
        return c;
    }
    // Whether a screen point lands on this graphic; the element's rectangle by default.
    virtual bool HitTest(Vec2 screen) const { return rectTransform().ContainsScreenPoint(screen); }
    // Emits the graphic in screen space (the canvas has set the clip rectangle).
    virtual void Draw(Renderer& renderer, float groupAlpha) = 0;

private:
    Color tint_ = Color::White();
};

}  // namespace eng
