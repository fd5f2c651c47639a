/*
 * Connects component names used in templates to the classes that make them. RegisterUIWindows
 * first adds the engine's UI components, then the game's widgets and groups of windows. Simple
 * fields are described by field tables, while the match list has a loader of its own because it is
 * an array of pairs.
 */
#include "game/ui/ui_components.h"

#include <nlohmann/json.hpp>

#include "engine/render/camera.h"
#include "engine/resources/component_registry.h"
#include "engine/resources/field_table.h"
#include "engine/ui/button.h"
#include "engine/ui/registration.h"
#include "engine/ui/text.h"
#include "game/ui/end_of_run/end_of_run_components.h"
#include "game/ui/localization_widgets.h"
#include "game/ui/menu/menu_components.h"
#include "game/ui/notice_ui.h"
#include "game/ui/progression/progression_components.h"
#include "game/ui/save_notice.h"
#include "game/ui/shop/shop_components.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_match_element.h"
#include "game/ui/window_keys.h"

namespace vs {
namespace {

using eng::TemplateContext;
using Json = nlohmann::json;

// A bad pair costs that pair only.
void LoadMatchItems(UIMatchElement& element, const Json& fields, TemplateContext& context) {
    constexpr const char* kExpected = "a list of [aspect, scale] pairs";
    const Json* items = eng::FindField(fields, "matchItems");
    // A template may leave the list out; only a value of the wrong shape is reported.
    if (!items) return;
    if (!items->is_array()) {
        eng::ReportBadField(context, "matchItems", kExpected);
        return;
    }
    for (const Json& item : *items) {
        eng::Vec2 pair;
        if (eng::ConvertJson(item, pair)) {
            // The first number is the aspect and the second the scale: [1.5, 0.5] becomes aspect
            // 1.5 with scale 0.5. Pairs are appended in template order.
            element.matchItems.push_back({pair.x, pair.y});
        } else {
            eng::ReportBadField(context, "matchItems", kExpected);
        }
    }
}

// Only the camera comes from the template; aspect and matchRate are worked out in Awake.
constexpr eng::FieldTable kUIManagerFields{ENG_FIELD(UIManager, uiCamera)};
constexpr eng::FieldTable kNoticeFields{ENG_FIELD(NoticeUI, messageText), ENG_FIELD(NoticeUI, detailText),
                                        ENG_FIELD(NoticeUI, okButton)};

}  // namespace

// The strings are the names templates use, so changing one cuts off the templates that still carry
// the old name.
void RegisterUIWindows(eng::ComponentRegistry& registry) {
    eng::RegisterUIComponents(registry);
    RegisterLocalizationWidgets(registry);
    registry.Register<UIManager>("UIManager", kUIManagerFields);
    registry.Register<UIMatchElement>("UIMatchElement", LoadMatchItems);
    RegisterEndOfRunWindows(registry);
    registry.Register<NoticeUI>("NoticeUI", kNoticeFields);
    registry.Register<SaveNotice>("SaveNotice");
    RegisterMenuWindows(registry);
    RegisterProgressionWindows(registry);
    RegisterShopWindows(registry);
    registry.Register<WindowKeys>("WindowKeys");
}

}  // namespace vs
