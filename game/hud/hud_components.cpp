#include "game/hud/hud_components.h"

#include <array>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/resources/component_registry.h"
#include "engine/resources/json_fields.h"
#include "engine/resources/resources.h"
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

using eng::TemplateContext;
using Json = nlohmann::json;

// fields[key] is a list of paths, one per slot; a missing or bad entry leaves its slot empty.
template <class Slot, std::size_t N, class ReadOne>
void ReadSlots(const Json& fields, std::string_view key, std::array<Slot, N>& out, TemplateContext& c, ReadOne read) {
    const Json* list = eng::FindField(fields, key);
    if (!list) return;
    if (!list->is_array() || list->size() != N) {
        eng::ReportBadField(c, key, "a list of " + std::to_string(N) + " object paths");
        return;
    }
    for (std::size_t i = 0; i < N; ++i) read(Json{{key, (*list)[i]}}, key, out[i], c);
}

void LoadGameUI(GameUI& ui, const Json& f, TemplateContext& c) {
    eng::ReadComponentRef<eng::Text>(f, "distacneText", ui.distacneText, c);
    eng::ReadComponentRef<SpecialThingController>(f, "thingController", ui.thingController, c);
    eng::ReadComponentRef<SnailController>(f, "snailController", ui.snailController, c);
    eng::ReadComponentRef<eng::Text>(f, "coinText", ui.coinText, c);
    eng::ReadComponentRef<eng::Button>(f, "pauseButton", ui.pauseButton, c);
    eng::ReadComponentRef<eng::Button>(f, "restartButton", ui.restartButton, c);
    eng::ReadComponentRef<DistanceBar>(f, "distanceBar", ui.distanceBar, c);
    eng::ReadComponentRef<eng::Button>(f, "sprintButton", ui.sprintButton, c);
    eng::ReadComponentRef<eng::Button>(f, "slowButton", ui.slowButton, c);
    eng::ReadComponentRef<Combo>(f, "combo", ui.combo, c);
    ReadTemplate(f, "warningTemplate", ui.warningTemplate, c);
    eng::ReadObjectRef(f, "arrowContainer", ui.arrowContainer, c);
    ReadGameObjectRef(f, "finding", ui.finding, c);
    ReadGameObjectRef(f, "countdown", ui.countdown, c);
    eng::ReadComponentRef<eng::Text>(f, "countdownText", ui.countdownText, c);
    ReadGameObjectRef(f, "pausedMark", ui.pausedMark, c);
    ReadTemplate(f, "roleInfoTemplate", ui.roleInfoTemplate, c);
    eng::ReadObjectRef(f, "roleInfoContainer", ui.roleInfoContainer, c);
    eng::ReadComponentRef<eng::Button>(f, "switchCameraButton", ui.switchCameraButton, c);
}

void LoadCombo(Combo& combo, const Json& f, TemplateContext& c) {
    eng::ReadComponentRef<eng::Text>(f, "text1", combo.text1, c);
    eng::ReadComponentRef<eng::Text>(f, "text2", combo.text2, c);
    eng::ReadComponentRef<eng::RectTransform>(f, "trans", combo.trans, c);
}

void LoadSpecialThingItem(SpecialThingItem& item, const Json& f, TemplateContext& c) {
    eng::ReadComponentRef<eng::Image>(f, "bar", item.bar, c);
    eng::ReadComponentRef<eng::Image>(f, "icon", item.icon, c);
    eng::ReadComponentRef<IconPulse>(f, "iconAnima", item.iconAnima, c);
    ReadGameObjectRef(f, "effect1", item.effect1, c);
    ReadGameObjectRef(f, "effect2", item.effect2, c);
    ReadGameObjectRef(f, "effect3", item.effect3, c);
    ReadGameObjectRef(f, "lightEffect", item.lightEffect, c);
}

void LoadDistanceBar(DistanceBar& bar, const Json& f, TemplateContext& c) {
    eng::ReadComponentRef<eng::RectTransform>(f, "playerIcon", bar.playerIcon, c);
    eng::ReadComponentRef<eng::RectTransform>(f, "pursuerIcon", bar.pursuerIcon, c);
    eng::ReadComponentRef<eng::Text>(f, "startText", bar.startText, c);
    eng::ReadComponentRef<eng::Text>(f, "endText", bar.endText, c);
    eng::ReadComponentRef<eng::Image>(f, "playerFace", bar.playerFace, c);
    ReadSpriteList(f, "faces", bar.faces, c);
}

RoleInfo::SpriteRef ReadSprite(const Json& f, std::string_view key, TemplateContext& c) {
    std::string path;
    return eng::ReadString(f, key, path, c) ? c.resources().Load<eng::Sprite>(path) : nullptr;
}

void LoadRoleInfo(RoleInfo& tag, const Json& f, TemplateContext& c) {
    tag.china = ReadSprite(f, "china", c);
    tag.japan = ReadSprite(f, "japan", c);
    tag.russia = ReadSprite(f, "russia", c);
    tag.korea = ReadSprite(f, "korea", c);
    tag.france = ReadSprite(f, "france", c);
    ReadSpriteList(f, "english", tag.english, c);
    std::erase(tag.english, nullptr);
    eng::ReadComponentRef<eng::RectTransform>(f, "visible", tag.visible, c);
    eng::ReadComponentRef<eng::Image>(f, "visibleCountryIcon", tag.visibleCountryIcon, c);
    eng::ReadComponentRef<eng::Text>(f, "visibleCountryText", tag.visibleCountryText, c);
    eng::ReadComponentRef<eng::Text>(f, "visibleTopText", tag.visibleTopText, c);
    eng::ReadComponentRef<eng::RectTransform>(f, "invisible", tag.invisible, c);
    eng::ReadComponentRef<eng::RectTransform>(f, "triangle", tag.triangle, c);
    eng::ReadComponentRef<eng::Image>(f, "invisibleCountryIcon", tag.invisibleCountryIcon, c);
    eng::ReadComponentRef<eng::Text>(f, "invisibleCountryText", tag.invisibleCountryText, c);
    eng::ReadComponentRef<eng::Text>(f, "distanceText", tag.distanceText, c);
    eng::ReadComponentRef<eng::Text>(f, "invisibleTopText", tag.invisibleTopText, c);
}

void LoadFinding(Finding& prompt, const Json& f, TemplateContext& c) {
    eng::ReadComponentRef<eng::RectTransform>(f, "findingPrompt", prompt.findingPrompt, c);
    eng::ReadComponentRef<eng::Text>(f, "findingText", prompt.findingText, c);
}

void LoadWarningBar(WarningBar& bar, const Json& f, TemplateContext& c) {
    eng::ReadComponentRef<eng::RectTransform>(f, "trans", bar.trans, c);
    eng::ReadComponentRef<eng::Image>(f, "topImage", bar.topImage, c);
    eng::ReadComponentRef<eng::Image>(f, "bottomImage", bar.bottomImage, c);
    eng::ReadComponentRef<eng::Image>(f, "warningImage", bar.warningImage, c);
    eng::ReadComponentRef<eng::Image>(f, "background", bar.background, c);
    SoundItemReader{c.resources(), c.templateName()}.Read(f, "warnSound", bar.warnSound);
    eng::ReadFloat(f, "topClearance", bar.topClearance, c);
    eng::ReadFloat(f, "bottomClearance", bar.bottomClearance, c);
}

}  // namespace

void RegisterHudComponents(eng::ComponentRegistry& registry) {
    registry.Register<GameUI>("GameUI", LoadGameUI);
    RegisterGuideWindow(registry);
    registry.Register<Combo>("Combo", LoadCombo);
    registry.Register<SpecialThingItem>("SpecialThingItem", LoadSpecialThingItem);
    registry.Register<WarningBar>("WarningBar", LoadWarningBar);
    registry.Register<DistanceBar>("DistanceBar", LoadDistanceBar);
    registry.Register<Finding>("Finding", LoadFinding);
    registry.Register<RoleInfo>("RoleInfo", LoadRoleInfo);
    registry.Register<NameTagStack>("NameTagStack");
    registry.Register<IconPulse>("IconPulse");
    registry.Register<SpecialThingController>("SpecialThingController",
                                              [](SpecialThingController& meter, const Json& f, TemplateContext& c) {
                                                  ReadSlots(f, "things", meter.things, c,
                                                            eng::ReadComponentRef<SpecialThingItem, eng::Ref<SpecialThingItem>>);
                                              });
    registry.Register<SnailController>("SnailController", [](SnailController& meter, const Json& f, TemplateContext& c) {
        ReadSlots(f, "icons", meter.icons, c, ReadGameObjectRef);
    });
}

}  // namespace vs
