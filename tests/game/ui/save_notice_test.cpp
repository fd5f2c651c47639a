// The player hears of the save's troubles once a launch, in their language, over the window the
// game is on: a save that could not be read and where it was kept, and progress that cannot be
// written.
#include "game/ui/save_notice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/atomic_file.h"
#include "engine/resources/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/window_names.h"
#include "game/progress/game_save.h"
#include "game/ui/notice_ui.h"
#include "game/ui/ui_manager.h"
#include "tests/support/game_harness.h"

namespace vs::testing {
namespace {

// The closing tag lacks its final bracket, so this is not well-formed XML. The same bytes are
// later compared with the file that was kept.
constexpr const char* kBroken = "<root><coin>1985</coin";

// The notice on top of the window stack, or null.
NoticeUI* NoticeOnTop() {
    // Null covers three cases alike: no manager, an empty stack, or another kind of window on top.
    // A notice lying under another window is therefore not found.
    const UIManager* manager = UIManager::existing();
    eng::GameObject* top = manager ? manager->top() : nullptr;
    return top ? top->GetComponent<NoticeUI>() : nullptr;
}

// A missing text becomes a readable placeholder, so a comparison fails with a message where a
// dereference would crash.
std::string Shown(const eng::Ref<eng::Text>& text) { return text ? text->text() : "(no text)"; }

// A finger on the middle of the OK button.
void PressOk(GameHarness& game, const NoticeUI& notice) {
    // A failed assertion in this helper returns from the helper alone; the test that called it
    // carries on to its own checks.
    const auto* rect = notice.okButton ? notice.okButton->gameObject().GetComponent<eng::RectTransform>() : nullptr;
    ASSERT_NE(rect, nullptr);
    const eng::Rect bounds = rect->ScreenBounds();
    // The tap goes to screen coordinates instead of calling the button, so the button must really
    // be reachable there. Bounds starting at x 100 with width 40 give x 120.
    game.TapScreen({bounds.x + bounds.width / 2, bounds.y + bounds.height / 2});
    // Frames for the tap to be handled and the window to close before the caller looks at the
    // stack again.
    game.Step(3);
}

// Follows one launch per language: the notice appears, names the kept file, lies over the menu,
// closes on OK, and stays away when the scene is loaded again.
TEST(SaveNoticeTest, ABrokenSaveIsToldOnceALaunchOverTheMenuWithWhereItWasKept) {
    const struct {
        const char* language;
        const char* message;
    } cases[] = {
        {"zh", "存档无法读取，已另存为下面的文件。\n游戏从头开始。"},
        {"en", "Your save could not be read. It was kept as the file below.\nThe game starts afresh."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The harness lives inside the loop because the notice comes once a launch: each language
        // needs a launch of its own, with the broken text as its save file.
        GameHarness game({}, {}, {.language = c.language, .mainMenu = true, .saveFile = kBroken});
        ASSERT_TRUE(game.ok()) << game.error();
        game.Step(2);
        NoticeUI* notice = NoticeOnTop();
        ASSERT_NE(notice, nullptr) << "told at start-up";
        EXPECT_EQ(Shown(notice->messageText), c.message);
        // The detail line is read back as a path, so the notice has to show the full location and
        // nothing else.
        const std::filesystem::path kept = Shown(notice->detailText);
        EXPECT_EQ(kept.parent_path(), game.dataFolder());
        EXPECT_EQ(eng::ReadFile(kept), kBroken) << "the old file is where the notice says";
        // The index on the next line reaches the second entry from the end, which exists only with
        // at least two windows on the stack.
        ASSERT_GE(UIManager::existing()->stack().size(), 2u);
        // The stack ends with its top window: rbegin()[0] is the notice and rbegin()[1] the window
        // right beneath it.
        EXPECT_EQ(UIManager::existing()->stack().rbegin()[1]->name(), WindowName::MainMenuUI) << "over the menu";

        PressOk(game, *notice);
        EXPECT_EQ(NoticeOnTop(), nullptr);
        EXPECT_EQ(UIManager::existing()->top()->name(), WindowName::MainMenuUI);
        // A scene loaded again within the launch says nothing more.
        game.engine().sceneManager().LoadScene("Game");
        // Twice the two frames after which the notice stood on top at start-up, so a repeated one
        // would have had time to appear.
        game.Step(4);
        EXPECT_EQ(NoticeOnTop(), nullptr) << "once a launch";
    }
}

// On every screen shape, in both languages: the panel is on the screen, its texts fit their places
// (the path too, however long), and no widget of the panel covers another.
TEST(SaveNoticeTest, TheNoticeFitsEveryShapeInBothLanguages) {
    constexpr int kAtRest = 40;  // frames: the pop-in is over
    const struct {
        // Width to height runs from 4:3 (1024x768) to about 2.17:1 (2340x1080).
        int width, height;
    } shapes[] = {{1024, 768}, {1920, 1080}, {2340, 1080}, {2436, 1125}};
    for (const auto& shape : shapes) {
        for (const char* language : {"zh", "en"}) {
            SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height) + " " + language);
            GameHarness game({}, {},
                             {.width = shape.width, .height = shape.height, .language = language, .mainMenu = true,
                              .saveFile = kBroken});
            ASSERT_TRUE(game.ok()) << game.error();
            game.Step(kAtRest);
            const NoticeUI* notice = NoticeOnTop();
            ASSERT_NE(notice, nullptr);
            // Generic because it is given both a transform and widget components. The "template"
            // keyword is required, since the type of part is not known until the lambda is
            // instantiated.
            const auto bounds = [](const auto* part) {
                return part->gameObject().template GetComponent<eng::RectTransform>()->ScreenBounds();
            };
            const eng::Rect screen{0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)};
            // The panel is taken to be the message's parent, so moving the message under another
            // object would change what the widgets are measured against.
            const eng::Rect panel = bounds(notice->messageText->transform().parent());
            // Two opposite corners are enough, since an upright rectangle lies inside another when
            // both of them do.
            EXPECT_TRUE(screen.Contains({panel.x, panel.y}) && screen.Contains({panel.xMax(), panel.yMax()}));
            const eng::Rect widgets[] = {bounds(notice->messageText.get()), bounds(notice->detailText.get()),
                                         bounds(notice->okButton.get())};
            for (std::size_t i = 0; i < std::size(widgets); ++i) {
                EXPECT_TRUE(panel.Contains({widgets[i].x, widgets[i].y}) &&
                            panel.Contains({widgets[i].xMax(), widgets[i].yMax()}))
                    << "widget " << i;
                // Starting at i + 1 visits each pair once (0-1, 0-2, 1-2) and never compares a
                // widget with itself.
                for (std::size_t j = i + 1; j < std::size(widgets); ++j)
                    EXPECT_FALSE(widgets[i].Overlaps(widgets[j])) << i << " covers " << j;
            }
            const eng::Text& message = *notice->messageText;
            // The message is judged by height, where too many lines would run out of its box.
            EXPECT_LE(message.PreferredSize().y, message.rectTransform().rect().height) << message.laidOutText();
            const eng::Text& detail = *notice->detailText;
            // The path is judged by width, the direction in which a long one would spill.
            EXPECT_LE(detail.PreferredSize().x, detail.rectTransform().rect().width) << detail.text();
        }
    }
}

// Here the save is sound at start-up and fails later: each language gets a fresh launch, loses its
// file after two frames and then has several writes fail.
TEST(SaveNoticeTest, ASaveThatStopsTakingWritesDuringPlayIsToldOnce) {
    const struct {
        const char* language;
        const char* message;
    } cases[] = {
        {"zh", "下面的存档文件无法写入。\n本次游戏的进度不会保存。"},
        {"en", "The save file below cannot be written.\nThis play's progress will not be saved."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        GameHarness game({}, {}, {.language = c.language});
        ASSERT_TRUE(game.ok()) << game.error();
        GameSave* save = GameSave::existing();
        ASSERT_NE(save, nullptr);
        game.Step(2);
        // The starting point has to be clean, otherwise a notice from start-up could pass for the
        // one about writing.
        ASSERT_EQ(NoticeOnTop(), nullptr) << "nothing to tell yet";
        // The save's folder is gone, as an unplugged drive's.
        const std::filesystem::path file = game.dataFolder() / GameSave::FileName;
        // The file must go first, because create_symlink fails on a path that already exists.
        std::filesystem::remove(file);
        // The link's target is relative to the data folder and lies in a folder the test never
        // creates, so the link leads nowhere.
        std::filesystem::create_symlink("unplugged/save.xml", file);
        // A new coin count each round gives every flush something to write. If several notices
        // were stacked by the three rounds, the check after OK would find the next one on top.
        for (int coins = 1; coins <= 3; ++coins) {
            save->SetCoin(coins);
            game.Step(1);
            save->Flush();
            game.Step(2);
        }
        NoticeUI* notice = NoticeOnTop();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(Shown(notice->messageText), c.message);
        // The path shown is the save file's own, unlike the unreadable save, whose notice names
        // the copy that was kept.
        EXPECT_EQ(Shown(notice->detailText), file.string());
        PressOk(game, *notice);
        // One more change and flush after the notice is closed shows that dismissing it does not
        // make the next failure count as new.
        save->SetCoin(4);
        game.Step(1);
        save->Flush();
        game.Step(2);
        EXPECT_EQ(NoticeOnTop(), nullptr) << "a second failed write is no news";
    }
}

}  // namespace
}  // namespace vs::testing
