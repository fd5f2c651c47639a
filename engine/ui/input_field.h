#pragma once
// A single-line text entry. A press focuses it (through the EventSystem's selection); while
// focused it starts SDL text input and takes the SDL events the runtime feeds to the event system:
// typed and composed (IME) text, Backspace, and Enter, which ends the edit. Losing focus ends the
// edit too. textComponent shows the text (with a blinking caret while focused); placeholder shows
// while the text is empty.
#include <string>

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace eng {

class Text;

class InputField : public Selectable, public ISelectHandler {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    // In characters (code points); 0 for no limit.
    int characterLimit = 0;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to characterLimit; raises onValueChanged when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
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
    void Insert(std::string_view typed);
    void Assign(std::string text, bool notify);
    void ShowText();

    std::string text_;
    std::string composition_;
    std::string shown_;
    bool focused_ = false;
    float focusTime_ = 0;
};

}  // namespace eng
