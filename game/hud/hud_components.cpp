/*
 * Lets templates build the HUD's components from data. The field tables say which members are
 * loaded, and RegisterHudComponents pairs each table with its class and with the name a template
 * uses for it. Entries are ENG_FIELD members except ReadEnglishFlags, a function that filters the
 * list it has loaded. A new loaded member needs an entry in its class's table; a new component
 * needs a Register call as well.
 */
#include "game/hud/hud_components.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/resources/component_registry.h"
#include "engine/resources/field_table.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/template_fields.h"
#include "game/hud/combo.h"
#include "game/hud/distance_bar.h"
#include "game/hud/finding.h"
#include "game/hud/game_ui.h"
#include "game/hud/guide/guide_components.h"
#include "game/hud/icon_pulse.h"
#include "game/hud/name_tag_stack.h"
#include "game/hud/role_info.h"
#include "game/hud/snail_controller.h"
#include "game/hud/special_thing_controller.h"
#include "game/hud/special_thing_item.h"
#include "game/hud/warning_bar.h"

namespace vs {
namespace {

// The entries use the members' exact spelling, distacneText included, so renaming a member in
// GameUI means changing its entry here, and HudWidgetBoxes too where it reads that member.
constexpr eng::FieldTable kGameUIFields{
    ENG_FIELD(GameUI, distacneText),
    ENG_FIELD(GameUI, thingController),
    ENG_FIELD(GameUI, snailController),
    ENG_FIELD(GameUI, coinText),
    ENG_FIELD(GameUI, pauseButton),
    ENG_FIELD(GameUI, restartButton),
    ENG_FIELD(GameUI, distanceBar),
    ENG_FIELD(GameUI, sprintButton),
    ENG_FIELD(GameUI, slowButton),
    ENG_FIELD(GameUI, combo),
    ENG_FIELD(GameUI, warningTemplate),
    ENG_FIELD(GameUI, arrowContainer),
    ENG_FIELD(GameUI, finding),
    ENG_FIELD(GameUI, countdown),
    ENG_FIELD(GameUI, countdownText),
    ENG_FIELD(GameUI, pausedMark),
    ENG_FIELD(GameUI, roleInfoTemplate),
    ENG_FIELD(GameUI, roleInfoContainer),
    ENG_FIELD(GameUI, switchCameraButton),
};

constexpr eng::FieldTable kComboFields{ENG_FIELD(Combo, text1), ENG_FIELD(Combo, text2), ENG_FIELD(Combo, trans)};

constexpr eng::FieldTable kSpecialThingItemFields{
    ENG_FIELD(SpecialThingItem, bar),        ENG_FIELD(SpecialThingItem, icon),
    ENG_FIELD(SpecialThingItem, iconAnima),  ENG_FIELD(SpecialThingItem, effect1),
    ENG_FIELD(SpecialThingItem, effect2),    ENG_FIELD(SpecialThingItem, effect3),
    ENG_FIELD(SpecialThingItem, lightEffect)};

constexpr eng::FieldTable kDistanceBarFields{ENG_FIELD(DistanceBar, playerIcon), ENG_FIELD(DistanceBar, pursuerIcon),
                                             ENG_FIELD(DistanceBar, startText),  ENG_FIELD(DistanceBar, endText),
                                             ENG_FIELD(DistanceBar, playerFace), ENG_FIELD(DistanceBar, faces)};

// Only the flags that load: a tag without one shows none.
void ReadEnglishFlags(RoleInfo& tag, const nlohmann::json& f, eng::TemplateContext& c) {
    ReadSpriteList(f, "english", tag.english, c);
    // RoleInfo::Init draws a random index over this list, so a null left in it would sometimes be
    // drawn as the flag. With three entries of which one failed to load, two remain and each draw
    // finds a picture; with none left, Init skips the draw.
    std::erase(tag.english, nullptr);
}

// The five country sprites and the english list are what Init chooses a flag from. The rest are
// the two views of the tag: the visible ones for a runner on the screen, the invisible ones for
// the indicator at its edge.
constexpr eng::FieldTable kRoleInfoFields{
    ENG_FIELD(RoleInfo, china),
    ENG_FIELD(RoleInfo, japan),
    ENG_FIELD(RoleInfo, russia),
    ENG_FIELD(RoleInfo, korea),
    ENG_FIELD(RoleInfo, france),
    ReadEnglishFlags,
    ENG_FIELD(RoleInfo, visible),
    ENG_FIELD(RoleInfo, visibleCountryIcon),
    ENG_FIELD(RoleInfo, visibleCountryText),
    ENG_FIELD(RoleInfo, visibleTopText),
    ENG_FIELD(RoleInfo, invisible),
    ENG_FIELD(RoleInfo, triangle),
    ENG_FIELD(RoleInfo, invisibleCountryIcon),
    ENG_FIELD(RoleInfo, invisibleCountryText),
    ENG_FIELD(RoleInfo, distanceText),
    ENG_FIELD(RoleInfo, invisibleTopText),
};

constexpr eng::FieldTable kFindingFields{ENG_FIELD(Finding, findingPrompt), ENG_FIELD(Finding, findingText)};

constexpr eng::FieldTable kWarningBarFields{
    ENG_FIELD(WarningBar, trans),        ENG_FIELD(WarningBar, topImage),       ENG_FIELD(WarningBar, bottomImage),
    ENG_FIELD(WarningBar, warningImage), ENG_FIELD(WarningBar, background),     ENG_FIELD(WarningBar, warnSound),
    ENG_FIELD(WarningBar, topClearance), ENG_FIELD(WarningBar, bottomClearance)};

constexpr eng::FieldTable kThingMeterFields{ENG_FIELD(SpecialThingController, things)};
constexpr eng::FieldTable kSnailMeterFields{ENG_FIELD(SnailController, icons)};

}  // namespace

// The strings are the names templates refer to, so changing one breaks the templates that use it,
// while a class can be renamed freely as long as its string stays.
void RegisterHudComponents(eng::ComponentRegistry& registry) {
    registry.Register<GameUI>("GameUI", kGameUIFields);
    // The guide registers through its own function, so it has no table here.
    RegisterGuideWindow(registry);
    registry.Register<Combo>("Combo", kComboFields);
    registry.Register<SpecialThingItem>("SpecialThingItem", kSpecialThingItemFields);
    registry.Register<WarningBar>("WarningBar", kWarningBarFields);
    registry.Register<DistanceBar>("DistanceBar", kDistanceBarFields);
    registry.Register<Finding>("Finding", kFindingFields);
    registry.Register<RoleInfo>("RoleInfo", kRoleInfoFields);
    // This and IconPulse have no table because nothing in them is loaded: NameTagStack looks up
    // its GameUI and its tags at run time, and IconPulse has only constants and a timer.
    registry.Register<NameTagStack>("NameTagStack");
    registry.Register<IconPulse>("IconPulse");
    registry.Register<SpecialThingController>("SpecialThingController", kThingMeterFields);
    registry.Register<SnailController>("SnailController", kSnailMeterFields);
}

}  // namespace vs
