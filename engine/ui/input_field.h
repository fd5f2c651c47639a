#pragma once
// A single-line text entry. A press focuses it (through the EventSystem's selection); while
// focused it starts SDL text input and takes the SDL events the runtime feeds to the event system:
// typed text, the input method's composition (shown at the caret until committed), Backspace and
// Delete, the caret keys (Left, Right, Home, End, by code point), paste (Ctrl+V, Shift+Insert) and
// Enter, which ends the edit. Losing focus ends the edit too. It takes every key press while
// focused but Escape and the function keys, so typing never reaches the game's key shortcuts.
// textComponent shows the text with a blinking caret while focused; placeholder shows while the
// text is empty.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace eng {

class Text;

class InputField : public Selectable, public ISelectHandler {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    // In characters (code points); 0 for no limit. Longer text is cut to it, typed text included.
    int characterLimit = 0;
    // What the text may be; empty accepts anything. An edit (typed, committed by the input
    // method, pasted, deleted or set) whose result it refuses is refused whole: the text and the
    // caret stay as they were.
    std::function<bool(std::string_view)> accepts;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // In bytes into text(), always at the start of a code point.
    std::size_t caretPosition() const { return caret_; }
    // Cut to characterLimit, then offered to the rule: false when refused. Raises onValueChanged
    // when the text changes, and puts the caret at its end.
    bool SetText(std::string text);
    bool SetTextWithoutNotify(std::string text);
    bool isFocused() const { return focused_; }
    // Gives it focus, or takes it away, through the scene's EventSystem (directly without one).
    void ActivateInputField();
    void DeactivateInputField();

    void OnSelect() override;
    void OnDeselect() override;
    bool OnSdlEvent(const SDL_Event& event) override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool Assign(std::string text, bool notify);
    bool OnKey(const SDL_Event& event);
    // Typed, committed or pasted text at the caret, cut to the characters left under the limit.
    void Insert(std::string_view typed);
    void Paste();
    // Removes the bytes [from, to) of the text, leaving the caret at from.
    void Erase(std::size_t from, std::size_t to);
    void MoveCaret(std::size_t to);
    // The text and caret after an edit, if the rule takes them.
    bool Apply(std::string next, std::size_t caret, bool notify);
    // Restarts the blink, so the caret shows while it moves.
    void WakeCaret();
    void PlaceCandidateWindow() const;
    void ShowText();

    std::string text_;
    std::size_t caret_ = 0;
    std::string composition_;
    // In bytes into composition_: where the input method's own cursor is.
    std::size_t compositionCaret_ = 0;
    std::string shown_;
    bool focused_ = false;
    float blinkStart_ = 0;
};

}  // namespace eng
