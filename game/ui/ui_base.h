#pragma once
// Base of the full-screen windows that UIManager keeps on its stack.
//
// A window's life, in order:
//   Awake, OnEnable   while ShowUI builds it from its template, with every template field set;
//                     ShowUI then fits its canvas, places it under the manager and pushes it, so
//                     the caller can fill it in before it is drawn.
//   Start             before its first frame, as the top of the stack.
//   OnClose           as CloseUI or CloseAll take it off the stack: it no longer takes touches,
//                     and should stop following the game (unsubscribe, stop routines) since it
//                     stays on screen while it fades out.
//   OnDisable, OnDestroy   once the fade-out has ended.
#include "engine/core/behaviour.h"

namespace eng {
class Selectable;
}

namespace vs {

class UIBase : public eng::Behaviour {
public:
    virtual void OnClose() {}
    // The button Enter presses (continue, restart, decline); null when Enter does nothing here.
    virtual eng::Selectable* DefaultButton() { return nullptr; }
    // The button Esc presses (back, to the menu); null lets Esc close the window instead.
    virtual eng::Selectable* BackButton() { return nullptr; }
};

}  // namespace vs
