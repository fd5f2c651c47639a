/*
 * Collects the screen boxes of whatever the HUD shows now, into a span the caller provides.
 * Missing, inactive or rectless pieces are skipped, so the boxes are packed without gaps and an
 * index does not identify a piece. NameTagStack uses them as obstacles for the name tags.
 */
#include "game/hud/hud_widgets.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/hud/combo.h"
#include "game/hud/distance_bar.h"
#include "game/hud/game_ui.h"
#include "game/hud/screen_boxes.h"
#include "game/hud/snail_controller.h"
#include "game/hud/special_thing_controller.h"

namespace vs {
namespace {

const eng::Transform* TransformOf(const eng::Behaviour* part) { return part ? &part->transform() : nullptr; }
const eng::Transform* TransformOf(const eng::GameObject* object) { return object ? &object->transform() : nullptr; }

}  // namespace

std::size_t HudWidgetBoxes(const GameUI& hud, std::span<eng::Rect> out) {
    const eng::Transform* coins = hud.coinText ? hud.coinText->transform().parent() : nullptr;
    // The slot is passed instead of the combo because add skips inactive objects, and a hidden
    // combo would lose its place.
    const eng::Transform* comboSlot = hud.combo ? hud.combo->transform().parent() : nullptr;
    const eng::Transform* pieces[] = {
        TransformOf(hud.distacneText.get()),    coins,
        TransformOf(hud.pauseButton.get()),     TransformOf(hud.restartButton.get()),
        TransformOf(hud.switchCameraButton.get()), TransformOf(hud.distanceBar.get()),
        comboSlot,                              TransformOf(hud.thingController.get()),
        TransformOf(hud.snailController.get()), TransformOf(hud.sprintButton.get()),
        TransformOf(hud.slowButton.get()),      TransformOf(hud.finding.get()),
        TransformOf(hud.countdown.get()),       TransformOf(hud.pausedMark.get()),
    };
    // The fixed pieces number 14, which leaves 10 of the 24 places for warnings.
    static_assert(std::size(pieces) <= kMaxHudWidgets);
    std::size_t count = 0;
    const auto add = [&](const eng::Transform* piece) {
        if (!piece || count >= out.size() || !piece->gameObject().activeInHierarchy()) return;
        if (const auto* rect = piece->gameObject().GetComponent<eng::RectTransform>()) out[count++] = WidgetScreenBox(*rect);
    };
    for (const eng::Transform* piece : pieces) add(piece);
    // Warnings come last, so when the span fills up they are dropped before any fixed piece.
    if (const eng::Transform* warnings = hud.arrowContainer.get()) {
        for (const eng::Transform* warning : warnings->children()) add(warning);
    }
    return count;
}

}  // namespace vs
