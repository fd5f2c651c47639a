#include "game/hud/guide/guide_components.h"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/json_fields.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/hud/guide/guide_ui.h"

namespace vs {
namespace {

using eng::TemplateContext;
using Json = nlohmann::json;

void LoadGuide(GuideUI& g, const Json& f, TemplateContext& c) {
    const std::pair<const char*, eng::Ref<eng::GameObject>*> panels[] = {
        {"stepOne", &g.stepOne}, {"stepTwo", &g.stepTwo}, {"stepThree", &g.stepThree}, {"stepFour", &g.stepFour}};
    for (const auto& [key, slot] : panels) {
        eng::Ref<eng::GameObject>* out = slot;
        eng::DeferObjectLink(f, key, c, [out](eng::Transform& object) {
            *out = &object.gameObject();
            return true;
        });
    }
    eng::ReadComponentRef<eng::Button>(f, "stepOneButton", g.stepOneButton, c);
    eng::ReadComponentRef<eng::Button>(f, "stepTwoButton", g.stepTwoButton, c);
    eng::ReadComponentRef<eng::Button>(f, "stepThreeButton", g.stepThreeButton, c);
    eng::ReadComponentRef<eng::Button>(f, "stepFourButton", g.stepFourButton, c);
    eng::ReadComponentRef<eng::Image>(f, "mask", g.mask, c);
}

}  // namespace

void RegisterGuideWindow(eng::ComponentRegistry& registry) { registry.Register<GuideUI>("GuideUI", LoadGuide); }

}  // namespace vs
