#include "game/hud/distance_bar.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/guarded.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_parameter.h"
#include "game/hud/hud_numbers.h"

namespace vs {

float SegmentRate(float x, int segment) {
    const auto& table = GameParameter::distanceSegment;
    const int index = std::clamp(segment, 1, LastSegment());
    const float start = table[index - 1];
    const float length = table[index] - start;
    if (length <= 0) return 0;
    return std::max(0.0f, (x - start) / length);
}

int LastSegment() { return static_cast<int>(GameParameter::distanceSegment.size()) - 1; }

void DistanceBar::Awake() {
    if (const eng::RectTransform* bar = gameObject().GetComponent<eng::RectTransform>()) barWidth_ = bar->rect().width;
    if (const eng::RectTransform* icon = playerIcon.get()) playerIconY_ = icon->anchoredPosition().y;
    if (const eng::RectTransform* icon = pursuerIcon.get()) pursuerIconY_ = icon->anchoredPosition().y;
    ResetDistanceBar();
}

void DistanceBar::Start() {
    GameManager* gm = GameManager::existing();
    if (!gm) return;
    const auto showPlayed = [this] {
        const GameManager* game = GameManager::existing();
        if (game && game->roleItem) ShowFace(game->roleItem->id);
    };
    showPlayed();
    // The role may change between runs (the shop, a launch choice), never during one.
    started_ = gm->onStart.Listen(eng::Guarded(Life(), showPlayed));
}

void DistanceBar::ShowFace(int roleId) {
    eng::Image* face = playerFace.get();
    if (!face || roleId < 0 || roleId >= static_cast<int>(faces.size())) return;
    if (faces[static_cast<std::size_t>(roleId)]) face->sprite = faces[static_cast<std::size_t>(roleId)];
}

void DistanceBar::Update() {
    const GameManager* gm = GameManager::existing();
    if (gm && gm->isGaming && !gm->isPause && !gm->isDead && !gm->isWaiting) RefreshIcon();
}

void DistanceBar::EnterSegment(int segment, float pursuerSpeed) {
    segment_ = segment;
    if (GameManager* gm = GameManager::existing()) gm->pursuerSpeed = pursuerSpeed;
    char buffer[32];
    SetTextIfChanged(startText.get(), NumberText(static_cast<int>(GameParameter::distanceSegment[segment_ - 1]), buffer));
    SetTextIfChanged(endText.get(), NumberText(static_cast<int>(GameParameter::distanceSegment[segment_]), buffer));
}

void DistanceBar::RefreshIcon() {
    const GameManager* gm = GameManager::existing();
    if (!gm) return;
    if (segment_ < LastSegment() && SegmentRate(gm->distance(), segment_) >= 1) {
        EnterSegment(segment_ + 1, GameParameter::distanceSegmentSpeed[segment_]);
    }
    const eng::Transform* player = gm->playerTrans.get();
    if (eng::RectTransform* icon = playerIcon.get(); icon && player) {
        Place(*icon, SegmentRate(player->position().x, segment_), playerIconY_);
    }
    eng::RectTransform* icon = pursuerIcon.get();
    if (!icon) return;
    const eng::GameObject* pursuer = gm->currPursuer.get();
    const float rate = pursuer ? SegmentRate(pursuer->transform().position().x, segment_) : 0;
    icon->gameObject().SetActive(rate > 0);
    if (rate > 0) Place(*icon, rate, pursuerIconY_);
}

void DistanceBar::ResetDistanceBar() {
    // The first segment runs at the second speed of the table, as the second one does.
    EnterSegment(1, GameParameter::distanceSegmentSpeed[1]);
    if (eng::RectTransform* icon = pursuerIcon.get()) {
        icon->gameObject().SetActive(false);
        icon->SetAnchoredPosition({0, pursuerIconY_});
    }
    if (eng::RectTransform* icon = playerIcon.get()) icon->SetAnchoredPosition({0, playerIconY_});
}

void DistanceBar::Place(eng::RectTransform& icon, float rate, float y) const {
    icon.SetAnchoredPosition({std::min(rate, 1.0f) * barWidth_, y});
}

}  // namespace vs
