/*
 * Registers the menu, its map cards and the pointer overlay with the component registry, each
 * under a name and with a table of the fields a template may fill. The tables are constants of
 * this file, and RegisterMenuWindows hands them over.
 */
#include "game/ui/menu/menu_components.h"

#include "engine/resources/component_registry.h"
#include "engine/resources/field_table.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/flow/template_fields.h"
#include "game/ui/menu/guide_display_ui.h"
#include "game/ui/menu/main_menu_ui.h"
#include "game/ui/menu/select_scene_button.h"

namespace vs {
namespace {

// rankingList is left out because the menu fills it itself when the ranking button is first
// tapped. A new reference that the template should supply needs an entry here as well as its
// declaration.
constexpr eng::FieldTable kMainMenuFields{
    ENG_FIELD(MainMenuUI, settingButton),     ENG_FIELD(MainMenuUI, shopButton),
    ENG_FIELD(MainMenuUI, aiModeButton),      ENG_FIELD(MainMenuUI, everydayMissionButton),
    ENG_FIELD(MainMenuUI, rankingListButton), ENG_FIELD(MainMenuUI, parameterEditButton),
    ENG_FIELD(MainMenuUI, saveEditButton),    ENG_FIELD(MainMenuUI, achievementButton),
    ENG_FIELD(MainMenuUI, forestButton),      ENG_FIELD(MainMenuUI, desertButton),
    ENG_FIELD(MainMenuUI, cavernButton),      ENG_FIELD(MainMenuUI, graySprite),
    ENG_FIELD(MainMenuUI, lockIcon),          ENG_FIELD(MainMenuUI, coinText),
    ENG_FIELD(MainMenuUI, missionPrompt),     ENG_FIELD(MainMenuUI, missionPromptText),
    ENG_FIELD(MainMenuUI, achievementPrompt), ENG_FIELD(MainMenuUI, achievementPromptText),
    ENG_FIELD(MainMenuUI, diamondCounter),    ENG_FIELD(MainMenuUI, diamondText),
};

// The card's data member has no entry: Init copies it from the map catalogue.
constexpr eng::FieldTable kSelectSceneButtonFields{
    ENG_FIELD(SelectSceneButton, button),         ENG_FIELD(SelectSceneButton, titleText),
    ENG_FIELD(SelectSceneButton, describeText),   ENG_FIELD(SelectSceneButton, lockState),
    ENG_FIELD(SelectSceneButton, progressSlider), ENG_FIELD(SelectSceneButton, progressText),
    ENG_FIELD(SelectSceneButton, coinText),       ENG_FIELD(SelectSceneButton, unlockState),
    ENG_FIELD(SelectSceneButton, distanceText),   ENG_FIELD(SelectSceneButton, unlockButton),
    ENG_FIELD(SelectSceneButton, confirmState),
};

// Entries use the members' names exactly as declared, backgeoundButton included, so a rename has
// to be made in both places.
constexpr eng::FieldTable kGuideDisplayFields{
    ENG_FIELD(GuideDisplayUI, backgeoundButton), ENG_FIELD(GuideDisplayUI, mainMenuPrompt),
    ENG_FIELD(GuideDisplayUI, snailPrompt), ENG_FIELD(GuideDisplayUI, handle)};

}  // namespace

// The names are plain strings, so renaming a class does not change the name it is registered
// under.
void RegisterMenuWindows(eng::ComponentRegistry& registry) {
    registry.Register<MainMenuUI>("MainMenuUI", kMainMenuFields);
    registry.Register<SelectSceneButton>("SelectSceneButton", kSelectSceneButtonFields);
    registry.Register<GuideDisplayUI>("GuideDisplayUI", kGuideDisplayFields);
}

}  // namespace vs
