/*
 * Draws a run's progress as two pins on a bar that stands for one distance segment. Awake measures
 * the bar and the pins, Start picks the face, and Update moves the pins while the run is truly
 * going on. The segment number decides both the numbers at the ends and the scale of the pins, so
 * it is brought up to date before a pin is placed.
 */
#include "game/hud/distance_bar.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/guarded.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/distance_segments.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_parameter.h"
#include "game/hud/hud_numbers.h"

namespace vs {

void DistanceBar::Awake() {
    if (const eng::RectTransform* bar = gameObject().GetComponent<eng::RectTransform>()) barWidth_ = bar->rect().width;
    if (const eng::RectTransform* icon = playerIcon.get()) playerIconY_ = icon->anchoredPosition().y;
    if (const eng::RectTransform* icon = pursuerIcon.get()) pursuerIconY_ = icon->anchoredPosition().y;
    // Comes last because the reset writes the heights just read back to the pins; run earlier it
    // would drop both to 0.
    ResetDistanceBar();
}

void DistanceBar::Start() {
    GameManager* gm = GameManager::existing();
    if (!gm) return;
    const auto showPlayed = [this] {
        const GameManager* game = GameManager::existing();
        if (game && game->roleItem()) ShowFace(game->roleItem()->id);
    };
    // Called once by hand for a run that began before this listener was in place.
    showPlayed();
    // The role may change between runs (the shop, a launch choice), never during one.
    started_ = gm->onStart.Listen(eng::Guarded(Life(), showPlayed));
}

void DistanceBar::ShowFace(int roleId) {
    eng::Image* face = playerFace.get();
    // A role id without a face, or with an empty entry, keeps the face already shown.
    if (!face || roleId < 0 || roleId >= static_cast<int>(faces.size())) return;
    if (faces[static_cast<std::size_t>(roleId)]) face->sprite = faces[static_cast<std::size_t>(roleId)];
}

void DistanceBar::Update() {
    const GameManager* gm = GameManager::existing();
    if (gm && gm->isGaming() && !gm->isPause() && !gm->isDead() && !gm->isWaiting()) RefreshIcon();
}

void DistanceBar::ShowSegment(int segment) {
    // Segment 3 runs from entry 2 to entry 3 of the table, so the lower limit of 1 keeps the first
    // index from falling below 0.
    segment_ = std::clamp(segment, 1, LastSegment());
    char buffer[32];
    SetTextIfChanged(startText.get(), NumberText(static_cast<int>(GameParameter::distanceSegment[segment_ - 1]), buffer));
    SetTextIfChanged(endText.get(), NumberText(static_cast<int>(GameParameter::distanceSegment[segment_]), buffer));
}

void DistanceBar::RefreshIcon() {
    const GameManager* gm = GameManager::existing();
    if (!gm) return;
    // If the game's number lies past the last segment, it differs from the clamped one on each
    // refresh and the segment is simply shown again.
    if (gm->distanceSegment() != segment_) ShowSegment(gm->distanceSegment());
    const eng::Transform* player = gm->playerTrans().get();
    if (eng::RectTransform* icon = playerIcon.get(); icon && player) {
        Place(*icon, SegmentRate(player->position().x, segment_), playerIconY_);
    }
    eng::RectTransform* icon = pursuerIcon.get();
    if (!icon) return;
    const eng::GameObject* pursuer = gm->currPursuer().get();
    // No pursuer counts as rate 0, which hides the pin; so does one that has not got beyond the
    // segment's start.
    const float rate = pursuer ? SegmentRate(pursuer->transform().position().x, segment_) : 0;
    icon->gameObject().SetActive(rate > 0);
    if (rate > 0) Place(*icon, rate, pursuerIconY_);
}

void DistanceBar::ResetDistanceBar() {
    const GameManager* gm = GameManager::existing();
    ShowSegment(gm ? gm->distanceSegment() : 1);
    if (eng::RectTransform* icon = pursuerIcon.get()) {
        icon->gameObject().SetActive(false);
        icon->SetAnchoredPosition({0, pursuerIconY_});
    }
    if (eng::RectTransform* icon = playerIcon.get()) icon->SetAnchoredPosition({0, playerIconY_});
}

void DistanceBar::Place(eng::RectTransform& icon, float rate, float y) const {
    // A rate of 1.3 on a bar 400 wide gives 400, not 520.
    icon.SetAnchoredPosition({std::min(rate, 1.0f) * barWidth_, y});
}

}  // namespace vs
