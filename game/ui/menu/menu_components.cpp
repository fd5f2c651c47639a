#include "game/ui/menu/menu_components.h"

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/json_fields.h"
#include "engine/resources/resources.h"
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

using eng::TemplateContext;
using Json = nlohmann::json;

void LoadMainMenu(MainMenuUI& m, const Json& f, TemplateContext& c) {
    const std::pair<const char*, eng::Ref<eng::Button>*> buttons[] = {
        {"settingButton", &m.settingButton},
        {"shopButton", &m.shopButton},
        {"aiModeButton", &m.aiModeButton},
        {"everydayMissionButton", &m.everydayMissionButton},
        {"rankingListButton", &m.rankingListButton},
        {"parameterEditButton", &m.parameterEditButton},
        {"saveEditButton", &m.saveEditButton},
        {"achievementButton", &m.achievementButton},
    };
    for (const auto& [key, slot] : buttons) eng::ReadComponentRef<eng::Button>(f, key, *slot, c);
    eng::ReadComponentRef<SelectSceneButton>(f, "forestButton", m.forestButton, c);
    eng::ReadComponentRef<SelectSceneButton>(f, "desertButton", m.desertButton, c);
    eng::ReadComponentRef<SelectSceneButton>(f, "cavernButton", m.cavernButton, c);
    std::string gray;
    if (eng::ReadString(f, "graySprite", gray, c)) m.graySprite = c.resources().Load<eng::Sprite>(gray);
    ReadGameObjectRef(f, "lockIcon", m.lockIcon, c);
    eng::ReadComponentRef<eng::Text>(f, "coinText", m.coinText, c);
}

void LoadSelectSceneButton(SelectSceneButton& b, const Json& f, TemplateContext& c) {
    eng::ReadComponentRef<eng::Button>(f, "button", b.button, c);
    eng::ReadComponentRef<eng::Text>(f, "titleText", b.titleText, c);
    eng::ReadComponentRef<eng::Text>(f, "describeText", b.describeText, c);
    ReadGameObjectRef(f, "lockState", b.lockState, c);
    eng::ReadComponentRef<eng::Slider>(f, "progressSlider", b.progressSlider, c);
    eng::ReadComponentRef<eng::Text>(f, "progressText", b.progressText, c);
    eng::ReadComponentRef<eng::Text>(f, "coinText", b.coinText, c);
    ReadGameObjectRef(f, "unlockState", b.unlockState, c);
    eng::ReadComponentRef<eng::Text>(f, "distanceText", b.distanceText, c);
    eng::ReadComponentRef<eng::Button>(f, "unlockButton", b.unlockButton, c);
    ReadGameObjectRef(f, "confirmState", b.confirmState, c);
}

void LoadGuideDisplay(GuideDisplayUI& g, const Json& f, TemplateContext& c) {
    eng::ReadComponentRef<eng::Button>(f, "backgeoundButton", g.backgeoundButton, c);
    ReadGameObjectRef(f, "mainMenuPrompt", g.mainMenuPrompt, c);
    ReadGameObjectRef(f, "snailPrompt", g.snailPrompt, c);
    eng::ReadComponentRef<eng::RectTransform>(f, "handle", g.handle, c);
}

}  // namespace

void RegisterMenuWindows(eng::ComponentRegistry& registry) {
    registry.Register<MainMenuUI>("MainMenuUI", LoadMainMenu);
    registry.Register<SelectSceneButton>("SelectSceneButton", LoadSelectSceneButton);
    registry.Register<GuideDisplayUI>("GuideDisplayUI", LoadGuideDisplay);
}

}  // namespace vs
