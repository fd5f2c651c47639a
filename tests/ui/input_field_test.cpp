/*
 * Tests the text field by feeding it hand-made SDL events through the event system, as a keyboard
 * and an input method would. The fixture builds a field with a label and a placeholder and records
 * each text reported by onValueChanged and onEndEdit. Single tests cover focus, the character
 * limit, composition and the end of an edit; a table of step sequences then checks the name rule,
 * the clipboard and the caret. Text is UTF-8, so characters and bytes differ in count throughout.
 */
#include "engine/ui/input_field.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "tests/ui/ui_test_scene.h"

namespace eng {
namespace {

SDL_Event Typed(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event starts zeroed and the last byte is never written, so the text stays terminated.
    // SDL2's buffer has 32 bytes, so a single event carries at most 31: ten Chinese characters of
    // 3 bytes fit, eleven would be cut inside a character.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    return e;
}

SDL_Event Composing(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    // Same zeroed buffer and limit as in Typed; the event's start and length stay 0.
    std::strncpy(e.edit.text, utf8, sizeof e.edit.text - 1);
    return e;
}

SDL_Event Key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

class UIInputFieldTest : public ui_test::UITestScene {
protected:
    void SetUp() override {
        Canvas& canvas = MakeCanvas();
        Image& box = MakeImage("Name", canvas.transform(), {}, {400, 80});
        field = &box.gameObject().AddComponent<InputField>();
        Text& label = scene.CreateObject("Text", &box.transform()).AddComponent<Text>();
        Text& hint = scene.CreateObject("Placeholder", &box.transform()).AddComponent<Text>();
        hint.SetText("Your name");
        field->textComponent = &label;
        field->placeholder = &hint;
        // Both lists keep every report in order until a test clears them, so a test can see how
        // often a callback ran as well as what it was given.
        field->onValueChanged.Subscribe([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.Subscribe([this](const std::string& t) { ended.push_back(t); });
        Frame();
    }
    // Drops the result of HandleEvent. Tests that ask whether the field took an event call
    // HandleEvent directly.
    void Send(const SDL_Event& e) { events.HandleEvent(e); }

    InputField* field = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
};

TEST_F(UIInputFieldTest, TypingNeedsFocus) {
    Send(Typed("a"));
    EXPECT_EQ(field->text(), "");
    Tap(Centre());
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(events.currentSelectedGameObject(), &field->gameObject());
    Send(Typed("Li "));
    Send(Typed("雷"));
    EXPECT_EQ(field->text(), "Li 雷");
    // Each report carries the whole text, not the piece just typed. The list has no entry for the
    // "a" typed before the tap, so ignored input is not reported either.
    EXPECT_EQ(changes, (std::vector<std::string>{"Li ", "Li 雷"}));
    EXPECT_FALSE(field->placeholder->enabled());
}

TEST_F(UIInputFieldTest, BackspaceRemovesAWholeCharacter) {
    field->ActivateInputField();
    // This is 3 + 1 + 3 bytes. The first Backspace must take all 3 bytes of the last character,
    // the next two empty the field, and the fourth meets an empty text and must change nothing.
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
    // Three characters arrive with room for two: the limit keeps the first two and cuts the rest.
    // This differs from the accepts rule tested further down, which refuses an edit whole.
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
    // The label is searched and not compared whole, so the test doesn't depend on what else it
    // shows around the composition.
    EXPECT_NE(field->textComponent->text().find("ni"), std::string::npos);
    // Backspace belongs to the input method while composing.
    Send(Key(SDLK_BACKSPACE));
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
    Send(Typed("x"));
    EXPECT_EQ(field->text(), "Ann");

    Tap(Centre());
    // The box is 80 high, from -40 to 40, so a tap at 400 is well outside it. Nothing was typed in
    // this second edit, yet its end is reported again with the unchanged "Ann".
    Tap(Centre({0, 400}));
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Ann", "Ann"}));
}

TEST_F(UIInputFieldTest, HidingTheFieldEndsTheEdit) {
    Tap(Centre());
    field->gameObject().SetActive(false);
    // Checked without running a frame: hiding the field must end the edit at once. After that the
    // typed event is no longer taken, so HandleEvent returns false.
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_FALSE(events.HandleEvent(Typed("x")));
}

// SDL keeps a clipboard of its own under the dummy video driver, for the paste keys to read.
class DummyVideo {
public:
    DummyVideo() {
        // The hint is read when the video subsystem starts, so it has to be set first.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ok_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    DummyVideo(const DummyVideo&) = delete;
    DummyVideo& operator=(const DummyVideo&) = delete;
    ~DummyVideo() {
        // SDL counts the starts of a subsystem, so quitting is paired with a start that succeeded.
        if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

// One thing done to a focused field: text typed, composed or put on the clipboard, a key, or SetText.
struct Step {
    // Stroke uses key and mod and leaves text empty; the other kinds use text alone. Clip just
    // fills the clipboard, and the field sees it when a paste key follows.
    enum class Kind { Type, Compose, Clip, Set, Stroke } kind;
    std::string text;
    SDL_Keycode key = SDLK_UNKNOWN;
    Uint16 mod = KMOD_NONE;
};
Step Type(std::string text) { return {Step::Kind::Type, std::move(text)}; }
Step Compose(std::string text) { return {Step::Kind::Compose, std::move(text)}; }
Step Clip(std::string text) { return {Step::Kind::Clip, std::move(text)}; }
Step Set(std::string text) { return {Step::Kind::Set, std::move(text)}; }
Step Stroke(SDL_Keycode key, Uint16 mod = KMOD_NONE) { return {Step::Kind::Stroke, {}, key, mod}; }
const Step kPaste = Stroke(SDLK_v, KMOD_LCTRL);

std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// The player name's rule: what the game server takes.
bool NameRule(std::string_view text) {
    // The limit counts characters: 32 Chinese characters pass although they take 96 bytes.
    return IsPlainTextLine(text, 32);
}

// The last two fields are what the case expects. The caret is given as the text before it, which
// spares the table byte offsets: in "😀风a" with the caret after the emoji the offset would be 4.
struct EditCase {
    const char* what;
    std::string start;  // set before the field is focused; the caret is at its end
    std::vector<Step> steps;
    std::string text;
    std::string beforeCaret;
};

TEST_F(UIInputFieldTest, EditsFollowTheNameRuleAndKeepTheCaretOnWholeCharacters) {
    DummyVideo video;
    ASSERT_TRUE(video.ok()) << SDL_GetError();
    const std::string full = Repeat("好", 32);
    // Steps run in order on one field and the caret carries over between them. In "风a😀度", 3 + 1 +
    // 4 + 3 bytes, Left moves the caret from 11 to 8, and Backspace then removes the emoji's 4
    // bytes, leaving "风a度" with the caret at 4, after "风a".
    const EditCase cases[] = {
        {"ASCII is typed at the caret", "", {Type("Ann"), Type(" Lee")}, "Ann Lee", "Ann Lee"},
        {"Chinese comes committed from a composition", "", {Compose("feng"), Compose("风"), Type("风度")}, "风度", "风度"},
        {"a composition goes in at the caret", "风翩", {Stroke(SDLK_HOME), Stroke(SDLK_RIGHT), Compose("du"), Type("度")},
         "风度翩", "风度"},
        {"an emoji is one character", "a", {Type("😀"), Stroke(SDLK_LEFT), Type("b")}, "ab😀", "ab"},
        {"the 32nd character is taken", Repeat("好", 31), {Type("a")}, Repeat("好", 31) + "a",
         Repeat("好", 31) + "a"},
        {"the 33rd character is refused", full, {Type("a")}, full, full},
        {"an edit past 32 characters is refused whole", Repeat("好", 31), {Type("ab")}, Repeat("好", 31),
         Repeat("好", 31)},
        {"a paste past 32 characters is refused whole", Repeat("好", 30), {Clip("abc"), kPaste}, Repeat("好", 30),
         Repeat("好", 30)},
        {"typed control characters are refused", "Ann", {Type("\x01"), Type("a\tb"), Type("\x7F"), Type("\xC2\x85")},
         "Ann", "Ann"},
        {"a pasted control character is refused", "Ann", {Clip("Ann\nLee"), kPaste}, "Ann", "Ann"},
        {"pasted invalid UTF-8 is refused", "Ann",
         {Clip("\xC3\x28"), kPaste, Clip("\xED\xA0\x80"), kPaste, Clip("\xC0\xAF"), kPaste}, "Ann", "Ann"},
        {"a paste goes in at the caret", "AnnLee",
         {Stroke(SDLK_HOME), Stroke(SDLK_RIGHT), Stroke(SDLK_RIGHT), Stroke(SDLK_RIGHT), Clip(" 雷 "), kPaste},
         "Ann 雷 Lee", "Ann 雷 "},
        {"Shift+Insert pastes too", "", {Clip("风度"), Stroke(SDLK_INSERT, KMOD_RSHIFT)}, "风度", "风度"},
        {"v or Insert alone pastes nothing", "", {Clip("风度"), Stroke(SDLK_v), Stroke(SDLK_INSERT)}, "", ""},
        {"Backspace removes the character before the caret", "风a😀度", {Stroke(SDLK_LEFT), Stroke(SDLK_BACKSPACE)},
         "风a度", "风a"},
        {"Delete removes the character after the caret", "风a😀度",
         {Stroke(SDLK_HOME), Stroke(SDLK_RIGHT), Stroke(SDLK_RIGHT), Stroke(SDLK_DELETE)}, "风a度", "风a"},
        {"Backspace at the start and Delete at the end do nothing", "风度",
         {Stroke(SDLK_DELETE), Stroke(SDLK_HOME), Stroke(SDLK_BACKSPACE)}, "风度", ""},
        {"Left and Right step over whole characters and stop at the ends", "😀风a",
         {Stroke(SDLK_LEFT), Stroke(SDLK_LEFT), Stroke(SDLK_LEFT), Stroke(SDLK_LEFT), Stroke(SDLK_RIGHT)}, "😀风a", "😀"},
        {"Home and End go to the ends", "风度", {Stroke(SDLK_HOME), Type("a"), Stroke(SDLK_END), Type("b")}, "a风度b",
         "a风度b"},
        {"keys wait while the input method composes", "风",
         {Compose("du"), Stroke(SDLK_BACKSPACE), Stroke(SDLK_HOME), Stroke(SDLK_RETURN), Type("度")}, "风度", "风度"},
        {"a refused edit keeps the text and the caret", "风度翩翩", {Stroke(SDLK_HOME), Stroke(SDLK_RIGHT), Type("\t")},
         "风度翩翩", "风"},
        {"a refused SetText keeps the text and the caret", "风度", {Stroke(SDLK_LEFT), Set("a\nb")}, "风度", "风"},
        {"SetText puts the caret at the end", "风度", {Stroke(SDLK_HOME), Set("雷")}, "雷", "雷"},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The order matters. Ending the last case's edit comes first, then the start text is set
        // with no rule in the way, and the rule is on before the steps begin. The list is cleared
        // last because SetText reports its change too.
        field->DeactivateInputField();
        field->accepts = nullptr;
        field->SetText(c.start);
        field->accepts = NameRule;
        field->ActivateInputField();
        changes.clear();
        for (const Step& step : c.steps) {
            const std::string before = field->text();
            switch (step.kind) {
                case Step::Kind::Type:
                    Send(Typed(step.text.c_str()));
                    break;
                case Step::Kind::Compose:
                    Send(Composing(step.text.c_str()));
                    break;
                case Step::Kind::Clip:
                    // An assert, since without the clipboard's text the paste steps after it would
                    // prove nothing.
                    ASSERT_EQ(SDL_SetClipboardText(step.text.c_str()), 0) << SDL_GetError();
                    break;
                case Step::Kind::Set:
                    field->SetText(step.text);
                    break;
                case Step::Kind::Stroke:
                    Send(Key(step.key, step.mod));
                    break;
            }
            // A change is told once, and a refused or empty edit not at all.
            if (field->text() != before) {
                ASSERT_FALSE(changes.empty());
                EXPECT_EQ(changes.back(), field->text());
                // With the reports of a real change cleared, the check below fails only for a step
                // that reported something while leaving the text as it was.
                changes.clear();
            }
            EXPECT_TRUE(changes.empty());
        }
        EXPECT_EQ(field->text(), c.text);
        // The caret position is a byte offset. One that fell inside a character would cut it here
        // and fail the comparison.
        EXPECT_EQ(field->text().substr(0, field->caretPosition()), c.beforeCaret);
        // No case may lose the focus, which includes the one that sends Return while a composition
        // is open.
        EXPECT_TRUE(field->isFocused());
    }
}

// Typing reaches only the field: the game's key shortcuts never see the letters, while Escape and
// the function keys still go to the window.
TEST_F(UIInputFieldTest, AFocusedFieldTakesTheKeysButEscapeAndFunctionKeys) {
    // Without focus the letter is not taken, and false leaves it to the game.
    EXPECT_FALSE(events.HandleEvent(Key(SDLK_a)));
    field->ActivateInputField();
    for (const SDL_Keycode key : {SDLK_a, SDLK_d, SDLK_SPACE, SDLK_LEFT, SDLK_RETURN}) {
        // Activated before each key, so that one which ends the edit, as Return does, can't leave
        // a following key without a focused field.
        field->ActivateInputField();
        EXPECT_TRUE(events.HandleEvent(Key(key))) << SDL_GetKeyName(key);
    }
    for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_F1, SDLK_F11, SDLK_F12}) {
        EXPECT_FALSE(events.HandleEvent(Key(key))) << SDL_GetKeyName(key);
    }
}

}  // namespace
}  // namespace eng
