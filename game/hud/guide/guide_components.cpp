#include "game/hud/guide/guide_components.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/json_fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/flow/template_fields.h"
#include "game/hud/guide/guide_ui.h"

namespace vs {
namespace {

using eng::TemplateContext;
using Json = nlohmann::json;

void LoadGuide(GuideUI& g, const Json& f, TemplateContext& c) {
    ReadGameObjectRef(f, "stepOne", g.stepOne, c);
    ReadGameObjectRef(f, "stepTwo", g.stepTwo, c);
    ReadGameObjectRef(f, "stepThree", g.stepThree, c);
    ReadGameObjectRef(f, "stepFour", g.stepFour, c);
    eng::ReadComponentRef<eng::Button>(f, "stepOneButton", g.stepOneButton, c);
    eng::ReadComponentRef<eng::Button>(f, "stepTwoButton", g.stepTwoButton, c);
    eng::ReadComponentRef<eng::Button>(f, "stepThreeButton", g.stepThreeButton, c);
    eng::ReadComponentRef<eng::Button>(f, "stepFourButton", g.stepFourButton, c);
    eng::ReadComponentRef<eng::Image>(f, "mask", g.mask, c);
}

}  // namespace

void RegisterGuideWindow(eng::ComponentRegistry& registry) { registry.Register<GuideUI>("GuideUI", LoadGuide); }

}  // namespace vs
