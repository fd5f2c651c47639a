// The main menu on every screen shape in both languages, on a new player's first visit (the
// pointer at the first map) with every screen's button shown: each widget stays on the screen and
// clear of the others, and through a whole swing none covers the character hanging behind it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/hud/screen_boxes.h"
#include "game/swing/camera_control.h"
#include "game/ui/menu/guide_display_ui.h"
#include "game/ui/menu/main_menu_ui.h"
#include "game/ui/menu/select_scene_button.h"
#include "game/ui/ui_manager.h"
#include "tests/support/game_harness.h"
#include "tests/support/layout_boxes.h"
#include "tests/support/test_output.h"

namespace vs::testing {
namespace {

// The frame whose picture is written to the shot file. The test steps 30 frames first and the
// remaining 10 after showing the buttons, so the picture has them.
constexpr long kShotFrame = 40;
// Longer than one swing of the character on its 3-unit rope (about 3.4 seconds).
constexpr int kSwingFrames = 240;

class MenuLayoutTest : public ::testing::TestWithParam<HarnessDisplay> {
protected:
    // Named after the display, so each shape and language keeps a picture of its own.
    std::filesystem::path Shot() const { return TestOutputFile("menu/" + DisplayName(GetParam()) + ".png"); }
};

TEST_P(MenuLayoutTest, EveryWidgetOnScreenApartAndClearOfTheSwingingCharacter) {
    const HarnessDisplay& d = GetParam();
    // The picture is ordered here, before any frame has run, and is written as the frames are
    // stepped.
    GameHarness game({}, {{Shot(), kShotFrame}}, d);
    ASSERT_TRUE(game.ok()) << game.error();
    game.Step(30);
    UIManager* windows = UIManager::existing();
    // Gives null instead of crashing when there is no window manager, no open window or another
    // window on top; the check below then ends the test.
    MainMenuUI* menu = windows && windows->top() ? windows->top()->GetComponent<MainMenuUI>() : nullptr;
    ASSERT_NE(menu, nullptr);
    const GuideDisplayUI* pointer = menu->gameObject().GetComponentInChildren<GuideDisplayUI>();
    ASSERT_NE(pointer, nullptr) << "a new player's first visit";
    // The buttons of screens the game does not have yet are hidden; a full game shows them all.
    const std::vector<std::pair<const char*, eng::Button*>> buttons = {
        {"settings", menu->settingButton.get()},       {"shop", menu->shopButton.get()},
        {"missions", menu->everydayMissionButton.get()}, {"achievements", menu->achievementButton.get()},
        {"ranking", menu->rankingListButton.get()},    {"parameters", menu->parameterEditButton.get()},
        {"save editor", menu->saveEditButton.get()},   {"match", menu->aiModeButton.get()},
    };
    for (const auto& [name, button] : buttons) {
        ASSERT_NE(button, nullptr) << name;
        button->gameObject().SetActive(true);
    }
    // Ten more frames bring the game to the picture's frame and let the layout take in the buttons
    // just switched on before anything is measured.
    game.Step(static_cast<int>(kShotFrame) - 30);
    ASSERT_TRUE(std::filesystem::exists(Shot()));

    // The widgets are measured once, and the same boxes serve both the layout checks and every
    // frame of the swing. Only the character is measured again.
    std::vector<NamedBox> boxes;
    for (const auto& [name, button] : buttons) boxes.push_back({name, WidgetScreenBox(button->rectTransform())});
    // The first entry is spelled out as a pair because the type of the list is taken from it; the
    // other two follow.
    for (const auto& [name, card] : {std::pair{"forest", menu->forestButton.get()}, {"desert", menu->desertButton.get()},
                                     {"cavern", menu->cavernButton.get()}}) {
        ASSERT_NE(card, nullptr) << name;
        boxes.push_back({name, WidgetScreenBox(*card->gameObject().GetComponent<eng::RectTransform>())});
    }
    // The box measured is that of the number's parent, so whatever surrounds the number counts
    // too.
    ASSERT_TRUE(menu->coinText && menu->coinText->transform().parent());
    boxes.push_back({"coins", WidgetScreenBox(*menu->coinText->transform().parent()->gameObject().GetComponent<eng::RectTransform>())});
    // Only a logo that is really shown is measured. A hidden one would be reported as covering
    // widgets it never touches.
    for (const char* logo : {"LogoZh", "LogoEn"}) {
        const eng::Transform* found = menu->transform().Find(logo);
        if (found && found->gameObject().activeInHierarchy()) {
            boxes.push_back({"logo", WidgetScreenBox(*found->gameObject().GetComponent<eng::RectTransform>())});
        }
    }
    // The prompt must be visible, or the test would pass without covering the fullest state of the
    // menu.
    ASSERT_TRUE(pointer->mainMenuPrompt && pointer->mainMenuPrompt->activeInHierarchy());
    boxes.push_back({"first-visit prompt", WidgetScreenBox(*pointer->mainMenuPrompt->GetComponent<eng::RectTransform>())});
    const eng::Vec2 screen{static_cast<float>(d.width), static_cast<float>(d.height)};
    ExpectOnScreenAndApart(boxes, screen, DisplayName(d));
    ExpectTextsFit(menu->gameObject(), DisplayName(d));

    const GameManager* gm = GameManager::existing();
    const CameraControl* camera = game.scene().Part<CameraControl>();
    ASSERT_TRUE(gm && gm->playerTrans() && camera && camera->mainCamera());
    // The character moves, so its box is taken anew on each frame and compared with the still
    // widgets. At 60 frames a second, 240 frames are 4 seconds, more than the 3.4 of one full
    // swing.
    for (int frame = 0; frame < kSwingFrames; ++frame) {
        const NamedBox character{"the character", BodyScreenBox(*gm->playerTrans(), *camera->mainCamera())};
        // An empty or tiny box would be clear of everything, and the check below would then prove
        // nothing.
        ASSERT_GT(character.rect.width, 50) << "the character is drawn";
        ExpectClearOf(character, boxes, DisplayName(d) + " frame " + std::to_string(frame));
        // One overlap usually lasts many frames, so the loop ends at the first failure instead of
        // repeating it. An earlier failure in the layout checks ends it after one frame as well.
        if (::testing::Test::HasFailure()) break;
        game.Step();
    }
}

// Each case is named after its display, the same name that its picture and its failure messages
// carry.
INSTANTIATE_TEST_SUITE_P(Shapes, MenuLayoutTest, ::testing::ValuesIn(EveryShape(true)),
                         [](const ::testing::TestParamInfo<HarnessDisplay>& info) { return DisplayName(info.param); });

}  // namespace
}  // namespace vs::testing
