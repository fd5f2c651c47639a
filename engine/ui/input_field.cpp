/*
 * Holds the state of a focused text entry (the text, the caret as a byte offset, the input
 * method's composition) and mirrors it into a label. Setters, typing, pasting and deleting each
 * build a candidate string and hand it to Apply, which alone replaces the text; the caret keys
 * only move the caret. Focus changes only in OnSelect and OnDeselect, whether the event system
 * calls them or the field does so itself. ShowText derives the label from that state after changes
 * and once per frame.
 */
#include "engine/ui/input_field.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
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

struct SdlFree {
    void operator()(char* text) const { SDL_free(text); }
};

// Escape still goes back, and the function keys reach the window (F11: full screen).
bool PassesThrough(SDL_Keycode key) {
    // SDL numbers F1 to F12 consecutively, so a range test covers them.
    return key == SDLK_ESCAPE || (key >= SDLK_F1 && key <= SDLK_F12);
}

constexpr float kCaretBlinkSeconds = 0.5f;
}  // namespace

bool InputField::SetText(std::string text) {
    return Assign(std::move(text), true);
}
bool InputField::SetTextWithoutNotify(std::string text) {
    return Assign(std::move(text), false);
}

bool InputField::Assign(std::string text, bool notify) {
    if (characterLimit > 0) text.resize(Utf8PrefixBytes(text, static_cast<std::size_t>(characterLimit)));
    // Read before the call: argument evaluation order is unspecified, so the move could empty the
    // string first.
    const std::size_t end = text.size();
    return Apply(std::move(text), end, notify);
}

bool InputField::Apply(std::string next, std::size_t caret, bool notify) {
    // Asked before any member is written, which is what makes a refusal leave no trace.
    if (accepts && !accepts(next)) return false;
    // Malformed bytes beside the caret may have joined into one sequence: the caret goes to its start.
    caret_ = caret >= next.size() ? next.size() : Utf8PreviousBoundary(next, caret + 1);
    // Compared before the move below empties next. Setting equal text still puts the caret at its
    // end, but raises nothing.
    const bool changed = next != text_;
    text_ = std::move(next);
    WakeCaret();
    ShowText();
    // Raised last, so a listener finds the text, caret and label already in agreement.
    if (changed && notify) onValueChanged.Raise(text_);
    return true;
}

void InputField::Insert(std::string_view typed) {
    if (characterLimit > 0) {
        const auto limit = static_cast<std::size_t>(characterLimit);
        const std::size_t used = Utf8Length(text_);
        // With limit 5 and 3 characters used, 2 more fit. Text already over the limit leaves 0;
        // the plain unsigned subtraction would wrap to a huge number.
        typed = typed.substr(0, Utf8PrefixBytes(typed, used < limit ? limit - used : 0));
    }
    if (typed.empty()) return;
    std::string next = text_;
    next.insert(caret_, typed);
    Apply(std::move(next), caret_ + typed.size(), true);
}

void InputField::Paste() {
    // SDL allocates this string, so it must go back through SDL_free; it lives until Insert has
    // copied from its view.
    const std::unique_ptr<char, SdlFree> clipboard(SDL_GetClipboardText());
    if (clipboard) Insert(clipboard.get());
}

void InputField::Erase(std::size_t from, std::size_t to) {
    if (from >= to) return;
    std::string next = text_;
    next.erase(from, to - from);
    Apply(std::move(next), from, true);
}

// The offset is not checked: callers pass 0, the text's size or a code point boundary.
void InputField::MoveCaret(std::size_t to) {
    caret_ = to;
    WakeCaret();
    ShowText();
}

void InputField::WakeCaret() {
    blinkStart_ = scene().time().unscaledTime();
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
    // Clears the selection only when it is this object, so ending this edit never deselects
    // another one.
    if (events && events->currentSelectedGameObject() == &gameObject()) {
        events->SetSelectedGameObject(nullptr);
    } else {
        OnDeselect();
    }
}

void InputField::OnSelect() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    SetPlatformTextInput(true);
    PlaceCandidateWindow();
    WakeCaret();
    ShowText();
}

void InputField::OnDeselect() {
    if (!focused_) return;
    // Cleared before anything else, so one focus raises onEndEdit once even when several paths end
    // it. An unfinished composition is dropped, not inserted.
    focused_ = false;
    composition_.clear();
    compositionCaret_ = 0;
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
            // The committed text replaces the composition, so that goes first; otherwise Apply's
            // ShowText would display both.
            composition_.clear();
            compositionCaret_ = 0;
            Insert(event.text.text);
            // Insert may stop early (limit reached, text refused) without refreshing the label,
            // which would still show the old composition.
            ShowText();
            return true;
        case SDL_TEXTEDITING:
            composition_ = event.edit.text;
            // SDL gives the cursor in characters, the field keeps bytes: start 2 after two
            // three-byte characters becomes 6. A negative start is clamped before the unsigned
            // cast.
            compositionCaret_ = Utf8PrefixBytes(composition_, static_cast<std::size_t>(std::max(event.edit.start, 0)));
            PlaceCandidateWindow();
            WakeCaret();
            ShowText();
            return true;
        case SDL_KEYDOWN:
            return OnKey(event);
        default:
            return false;
    }
}

bool InputField::OnKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    // Tested before the composition, so Escape passes through even while composing.
    if (PassesThrough(key)) return false;
    // While composing, the input method edits its own text.
    if (!composition_.empty()) return true;
    const bool ctrl = (event.key.keysym.mod & KMOD_CTRL) != 0;
    const bool shift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
    switch (key) {
        case SDLK_BACKSPACE:
            Erase(Utf8PreviousBoundary(text_, caret_), caret_);
            break;
        case SDLK_DELETE:
            Erase(caret_, Utf8NextBoundary(text_, caret_));
            break;
        case SDLK_LEFT:
            MoveCaret(Utf8PreviousBoundary(text_, caret_));
            break;
        case SDLK_RIGHT:
            MoveCaret(Utf8NextBoundary(text_, caret_));
            break;
        case SDLK_HOME:
            MoveCaret(0);
            break;
        case SDLK_END:
            MoveCaret(text_.size());
            break;
        case SDLK_v:
            // A plain v does nothing here; its character arrives as SDL_TEXTINPUT.
            if (ctrl) Paste();
            break;
        case SDLK_INSERT:
            if (shift) Paste();
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            DeactivateInputField();
            break;
        default:
            break;
    }
    return true;
}

// Below the field, in window pixels (top-left origin, the letterbox's scale applied).
void InputField::PlaceCandidateWindow() const {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    const Renderer* renderer = scene().Service<Renderer>();
    SDL_Renderer* sdl = renderer ? renderer->sdl() : nullptr;
    if (!sdl) return;
    const Rect bounds = rectTransform().ScreenBounds();
    const float height = renderer->logicalSize().y;
    SDL_Rect rect{};
    int right = 0, bottom = 0;
    // Flips y, since ScreenBounds counts from the bottom. With height 720, y 100 and a 40 high
    // field, the top is 580 and the bottom 620. Converting both corners puts the window scale into
    // the size too.
    SDL_RenderLogicalToWindow(sdl, bounds.x, height - (bounds.y + bounds.height), &rect.x, &rect.y);
    SDL_RenderLogicalToWindow(sdl, bounds.x + bounds.width, height - bounds.y, &right, &bottom);
    rect.w = right - rect.x;
    rect.h = bottom - rect.y;
    SDL_SetTextInputRect(&rect);
}

void InputField::LateUpdate() {
    // The blink depends on time alone, so the caret needs this even without edits.
    ShowText();
}

void InputField::ShowText() {
    if (Graphic* hint = placeholder.get()) hint->SetEnabled(text_.empty() && composition_.empty());
    Text* label = textComponent.get();
    if (!label) return;
    // Text "abcd" with caret 2 and composition "xy" shows as "abxycd"; a composition caret of 1
    // then draws the caret at 3. This needs caret_ to be no larger than the text.
    shown_.assign(text_, 0, caret_).append(composition_).append(text_, caret_);
    if (shown_ != label->text()) label->SetText(shown_);
    // On for the first half of each one-second cycle: 1.2 s after waking leaves 0.2, shown; 0.7 s
    // is hidden.
    const bool caretOn =
        focused_ && std::fmod(scene().time().unscaledTime() - blinkStart_, 2 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
    label->SetCaret(caret_ + compositionCaret_, caretOn);
}

}  // namespace eng
