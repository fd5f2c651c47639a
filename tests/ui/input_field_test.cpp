/*
 * Tests text entry by handing made-up SDL events straight to the event system, which passes them
 * to the focused field. Focus comes from a tap or from ActivateInputField, and the fixture records
 * each value change and each end of an edit, so the tests can check how often the callbacks fire
 * as well as the final text.
 */
#include "engine/ui/input_field.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "tests/ui/ui_test_scene.h"

namespace eng {
namespace {

SDL_Event Typed(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copies at most one byte less than the buffer holds; the zeroed event supplies the
    // terminator. Longer text would be cut, perhaps inside a character.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

SDL_Event Composing(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    std::strncpy(e.edit.text, utf8, sizeof e.edit.text - 1);
    return e;
}

SDL_Event Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

class UIInputFieldTest : public ui_test::UITestScene {
protected:
    // The field sits on a 400 by 80 image at the centre, which is what taps there hit. The closing
    // frame lets the new objects settle before a test sends input.
    void SetUp() override {
        Canvas& canvas = MakeCanvas();
        Image& box = MakeImage("Name", canvas.transform(), {}, {400, 80});
        field = &box.gameObject().AddComponent<InputField>();
        Text& label = scene.CreateObject("Text", &box.transform()).AddComponent<Text>();
        Text& hint = scene.CreateObject("Placeholder", &box.transform()).AddComponent<Text>();
        hint.SetText("Your name");
        field->textComponent = &label;
        field->placeholder = &hint;
        field->onValueChanged.Subscribe([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.Subscribe([this](const std::string& t) { ended.push_back(t); });
        Frame();
    }
    void Send(const SDL_Event& e) { events.HandleEvent(e); }

    InputField* field = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
};

TEST_F(UIInputFieldTest, TypingNeedsFocus) {
    // Sent before any focus, so it must leave neither text nor an entry in changes.
    Send(Typed("a"));
    EXPECT_EQ(field->text(), "");
    Tap(Centre());
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(events.currentSelectedGameObject(), &field->gameObject());
    Send(Typed("Li "));
    Send(Typed("雷"));
    EXPECT_EQ(field->text(), "Li 雷");
    EXPECT_EQ(changes, (std::vector<std::string>{"Li ", "Li 雷"}));
    EXPECT_FALSE(field->placeholder->enabled());
}

TEST_F(UIInputFieldTest, BackspaceRemovesAWholeCharacter) {
    field->ActivateInputField();
    // Three characters in seven bytes: removing one byte at a time would leave broken UTF-8. Of
    // the four backspaces below, the last finds the text already empty and must do no harm.
    Send(Typed("好a好"));
    Send(Key(SDLK_BACKSPACE));
    EXPECT_EQ(field->text(), "好a");
    Send(Key(SDLK_BACKSPACE));
    Send(Key(SDLK_BACKSPACE));
    Send(Key(SDLK_BACKSPACE));
    EXPECT_EQ(field->text(), "");
    Frame();
    EXPECT_TRUE(field->placeholder->enabled());
}

TEST_F(UIInputFieldTest, CharacterLimitCountsCharactersNotBytes) {
    field->characterLimit = 4;
    field->ActivateInputField();
    Send(Typed("风度"));
    // Two characters are in already, so only two of these three fit. Counting bytes would have
    // refused even the first pair, which takes six.
    Send(Typed("翩翩风"));
    EXPECT_EQ(field->text(), "风度翩翩");
    field->SetText("abcdefgh");
    EXPECT_EQ(field->text(), "abcd");
}

TEST_F(UIInputFieldTest, CompositionShowsButIsNotTextUntilCommitted) {
    field->ActivateInputField();
    Send(Composing("ni"));
    Frame();
    EXPECT_EQ(field->text(), "");
    EXPECT_NE(field->textComponent->text().find("ni"), std::string::npos);
    // Backspace belongs to the input method while composing.
    Send(Key(SDLK_BACKSPACE));
    // The commit replaces the composition: "ni" must not stay in the text.
    Send(Typed("你"));
    EXPECT_EQ(field->text(), "你");
}

TEST_F(UIInputFieldTest, EnterOrATapElsewhereEndsTheEdit) {
    Tap(Centre());
    Send(Typed("Ann"));
    Send(Key(SDLK_RETURN));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
    EXPECT_EQ(ended, std::vector<std::string>{"Ann"});
    // Enter dropped the focus, so this is ignored.
    Send(Typed("x"));
    EXPECT_EQ(field->text(), "Ann");

    Tap(Centre());
    // The box reaches only 40 above the centre, so this lands outside it. The second edit typed
    // nothing, yet its end is still reported, hence "Ann" twice.
    Tap(Centre({0, 400}));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Ann", "Ann"}));
}

TEST_F(UIInputFieldTest, HidingTheFieldEndsTheEdit) {
    Tap(Centre());
    // No frame is run afterwards: the edit has to end within this call, and later typing is
    // reported as unhandled.
    field->gameObject().SetActive(false);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_FALSE(events.HandleEvent(Typed("x")));
}

}  // namespace
}  // namespace eng
