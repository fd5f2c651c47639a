/*
 * Each frame Update turns Enter and Esc into clicks on the buttons of the top window, or of an ad
 * while one shows. All clicks go through Press, whose result tells Back whether Esc was used up or
 * may close a window instead. Losing focus takes the same path to the back button.
 */
#include "game/ui/window_keys.h"

#include <SDL_keycode.h>

#include "ZTSDKPackage/Scripts/SDKFramework/Platform/VideoCard.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "game/flow/game_manager.h"
#include "game/ui/ui_base.h"
#include "game/ui/ui_manager.h"

namespace vs {

bool WindowKeys::Press(eng::Selectable* selectable) {
    // A null selectable or one that is not a button ends up as null here and counts as not
    // pressed.
    auto* button = dynamic_cast<eng::Button*>(selectable);
    if (!button || !button->gameObject().activeInHierarchy() || !button->IsInteractable()) return false;
    button->onClick.Raise();
    return true;
}

UIBase* WindowKeys::TopWindow() const {
    const UIManager* windows = UIManager::existing();
    eng::GameObject* top = windows ? windows->top() : nullptr;
    return top ? top->GetComponent<UIBase>() : nullptr;
}

void WindowKeys::Update() {
    const eng::Input* input = scene().Service<eng::Input>();
    if (!input) return;
    const bool enter = input->GetKeyDown(SDLK_RETURN) || input->GetKeyDown(SDLK_KP_ENTER);
    const bool back = input->GetKeyDown(SDLK_ESCAPE);
    if (!enter && !back) return;
    // An ad covers every window, as a phone's ad screen would: the window under it hears nothing.
    if (const zt::VideoCard* ad = zt::VideoCard::Showing()) {
        Press(ad->CloseButton());
        return;
    }
    if (enter) {
        if (UIBase* top = TopWindow()) Press(top->DefaultButton());
    }
    // Back looks up the top window again, since an Enter click in the same frame may have changed
    // the stack.
    if (back) Back();
}

void WindowKeys::Back() {
    UIBase* top = TopWindow();
    if (top && Press(top->BackButton())) return;
    // In a run the windows on top (the tutorial, a result) leave only by their own buttons.
    const GameManager* gm = GameManager::existing();
    if (gm && gm->isGaming()) return;
    UIManager* windows = UIManager::existing();
    // The last window on the stack is never closed from here.
    if (windows && windows->stack().size() > 1) windows->CloseUI();
}

void WindowKeys::OnApplicationFocus(bool focused) {
    const GameManager* gm = GameManager::existing();
    // A run already paused is left out, so the click cannot land on another window's back button.
    if (focused || !gm || !gm->isGaming() || gm->isDead() || gm->isPause() || gm->isAIMode()) return;
    if (UIBase* top = TopWindow()) Press(top->BackButton());
}

}  // namespace vs
