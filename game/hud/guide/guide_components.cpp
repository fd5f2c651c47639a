/*
 * Teaches the component registry to build a GuideUI from a template, by a table of its members and
 * a type name.
 */
#include "game/hud/guide/guide_components.h"

#include "engine/resources/component_registry.h"
#include "engine/resources/field_table.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/hud/guide/guide_ui.h"

namespace vs {
namespace {

// Holds the panels, their buttons and the mask. Working state such as the launch point is left
// out, because the lesson fills it in as it runs.
constexpr eng::FieldTable kGuideFields{
    ENG_FIELD(GuideUI, stepOne),         ENG_FIELD(GuideUI, stepTwo),        ENG_FIELD(GuideUI, stepThree),
    ENG_FIELD(GuideUI, stepFour),        ENG_FIELD(GuideUI, stepOneButton),  ENG_FIELD(GuideUI, stepTwoButton),
    ENG_FIELD(GuideUI, stepThreeButton), ENG_FIELD(GuideUI, stepFourButton), ENG_FIELD(GuideUI, mask)};

}  // namespace

void RegisterGuideWindow(eng::ComponentRegistry& registry) {
    registry.Register<GuideUI>("GuideUI", kGuideFields);
}

}  // namespace vs
