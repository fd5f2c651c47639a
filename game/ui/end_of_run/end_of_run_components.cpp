#include "game/ui/end_of_run/end_of_run_components.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/json_fields.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/flow/template_fields.h"
#include "game/progress/sound_item.h"
#include "game/ui/end_of_run/game_over_ui.h"
#include "game/ui/end_of_run/pause_ui.h"
#include "game/ui/end_of_run/record_burst.h"
#include "game/ui/end_of_run/result_tip_ui.h"
#include "game/ui/end_of_run/revive_ui.h"

namespace vs {
namespace {

using eng::TemplateContext;
using Json = nlohmann::json;

void LoadPauseUI(PauseUI& w, const Json& f, TemplateContext& c) {
    eng::ReadComponentRef<eng::Slider>(f, "musicSlider", w.musicSlider, c);
    eng::ReadComponentRef<eng::Slider>(f, "soundSlider", w.soundSlider, c);
    eng::ReadComponentRef<eng::Button>(f, "continueButton", w.continueButton, c);
    eng::ReadComponentRef<eng::Button>(f, "returnMainMenuButton", w.returnMainMenuButton, c);
}

void LoadReviveUI(ReviveUI& w, const Json& f, TemplateContext& c) {
    eng::ReadComponentRef<eng::Image>(f, "progressIcon", w.progressIcon, c);
    eng::ReadComponentRef<eng::Image>(f, "progressImage", w.progressImage, c);
    eng::ReadFloat(f, "time", w.time, c);
    eng::ReadFloat(f, "showButonTime", w.showButonTime, c);
    eng::ReadComponentRef<eng::Button>(f, "videoReviveButton", w.videoReviveButton, c);
    eng::ReadComponentRef<eng::Button>(f, "cancelReviveButton", w.cancelReviveButton, c);
    ReadSpriteList(f, "deathIcon", w.deathIcon, c);
}

void LoadGameOverUI(GameOverUI& w, const Json& f, TemplateContext& c) {
    eng::ReadComponentRef<eng::Text>(f, "distanceText", w.distanceText, c);
    eng::ReadComponentRef<eng::Text>(f, "coinText", w.coinText, c);
    eng::ReadComponentRef<eng::Text>(f, "bestDistanceText", w.bestDistanceText, c);
    eng::ReadComponentRef<eng::Text>(f, "destroyObstacleText", w.destroyObstacleText, c);
    eng::ReadComponentRef<eng::Text>(f, "deathText", w.deathText, c);
    eng::ReadComponentRef<eng::Text>(f, "specialThingText", w.specialThingText, c);
    eng::ReadComponentRef<eng::Button>(f, "returnMainMenuButton", w.returnMainMenuButton, c);
    eng::ReadComponentRef<eng::Button>(f, "restartButton", w.restartButton, c);
    eng::ReadComponentRef<eng::Button>(f, "doubleButton", w.doubleButton, c);
    eng::ReadComponentRef<eng::Button>(f, "shareButton", w.shareButton, c);
    eng::ReadComponentRef<eng::Image>(f, "titleBG", w.titleBG, c);
    eng::ReadComponentRef<eng::Text>(f, "titletext", w.titletext, c);
    eng::DeferObjectLink(f, "effect", c, [&w](eng::Transform& object) {
        w.effect = &object.gameObject();
        return true;
    });
    SoundItemReader{c.resources(), c.templateName()}.Read(f, "sound", w.sound);
}

void LoadResultTipUI(ResultTipUI& w, const Json& f, TemplateContext& c) {
    eng::ReadComponentRef<eng::RectTransform>(f, "tipTrans", w.tipTrans, c);
    eng::ReadComponentRef<eng::Text>(f, "tipText", w.tipText, c);
}

}  // namespace

void RegisterEndOfRunWindows(eng::ComponentRegistry& registry) {
    registry.Register<PauseUI>("PauseUI", LoadPauseUI);
    registry.Register<ReviveUI>("ReviveUI", LoadReviveUI);
    registry.Register<GameOverUI>("GameOverUI", LoadGameOverUI);
    registry.Register<ResultTipUI>("ResultTipUI", LoadResultTipUI);
    registry.Register<RecordBurst>("RecordBurst");
}

}  // namespace vs
