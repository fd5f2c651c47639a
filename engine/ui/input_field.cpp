/*
 * Keeps the committed text, the input method's unfinished composition and the focus state of a
 * text field, and mirrors them into a label. SDL events are handled only while focused; edits go
 * through Assign, which applies the limit, refreshes the label and then raises the change event.
 * Gaining focus starts platform text input and losing it stops it.
 */
#include "engine/ui/input_field.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"

namespace eng {

namespace {
// SDL's text input needs the video subsystem; headless runs go without it.
void SetPlatformTextInput(bool on) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

constexpr float kCaretBlinkSeconds = 0.5f;
}  // namespace

void InputField::SetText(std::string text) {
    Assign(std::move(text), true);
}
void InputField::SetTextWithoutNotify(std::string text) {
    Assign(std::move(text), false);
}

void InputField::Assign(std::string text, bool notify) {
    // Cut before comparing: with limit 3, typing "d" after "abc" gives "abc" again, so nothing
    // changes and no event is raised.
    if (characterLimit > 0) text.resize(Utf8PrefixBytes(text, static_cast<std::size_t>(characterLimit)));
    if (text == text_) return;
    text_ = std::move(text);
    ShowText();
    if (notify) onValueChanged.Raise(text_);
}

void InputField::Insert(std::string_view typed) {
    std::string next = text_;
    next.append(typed);
    SetText(std::move(next));
}

void InputField::ActivateInputField() {
    if (EventSystem* events = scene().Service<EventSystem>()) {
        events->SetSelectedGameObject(&gameObject());
    } else {
        OnSelect();
    }
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    EventSystem* events = scene().Service<EventSystem>();
    // Clears the selection only if it is this object, so another element's selection survives.
    if (events && events->currentSelectedGameObject() == &gameObject()) {
        events->SetSelectedGameObject(nullptr);
    } else {
        OnDeselect();
    }
}

void InputField::OnSelect() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    // The blink is timed from here, so the caret is visible as soon as focus arrives.
    focusTime_ = scene().time().unscaledTime();
    SetPlatformTextInput(true);
    ShowText();
}

void InputField::OnDeselect() {
    if (!focused_) return;
    // Cleared before anything else, so a repeated call returns early and onEndEdit is raised once
    // per focus.
    focused_ = false;
    composition_.clear();
    SetPlatformTextInput(false);
    ShowText();
    onEndEdit.Raise(text_);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Directly: the event system ignores a selection that is disabled, and may be gone already
    // when the scene shuts down.
    OnDeselect();
}

bool InputField::OnSdlEvent(const SDL_Event& event) {
    if (!focused_) return false;
    switch (event.type) {
        case SDL_TEXTINPUT:
            // The typed text replaces the composition. If the limit then leaves text_ unchanged,
            // Assign skips ShowText and LateUpdate brings the label up to date.
            composition_.clear();
            Insert(event.text.text);
            return true;
        case SDL_TEXTEDITING:
            composition_ = event.edit.text;
            ShowText();
            return true;
        case SDL_KEYDOWN:
            switch (event.key.keysym.sym) {
                case SDLK_BACKSPACE:
                    // While composing, the input method edits its own text.
                    if (composition_.empty() && !text_.empty()) {
                        std::string next = text_;
                        Utf8PopBack(next);
                        SetText(std::move(next));
                    }
                    return true;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    DeactivateInputField();
                    return true;
                default:
                    return false;
            }
        default:
            return false;
    }
}

void InputField::LateUpdate() {
    ShowText();
}

void InputField::ShowText() {
    const bool caretOn =
        focused_ && std::fmod(scene().time().unscaledTime() - focusTime_, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
    if (Graphic* hint = placeholder.get()) hint->SetEnabled(text_.empty() && composition_.empty());
    Text* label = textComponent.get();
    if (!label) return;
    shown_.assign(text_).append(composition_);
    if (caretOn) shown_.push_back('|');
    // Runs from LateUpdate too, so the label is set only when the string differs.
    if (shown_ != label->text()) label->SetText(shown_);
}

}  // namespace eng
