/*
 * Shows one flag that moves from milestone to milestone. A touch that passes the gate starts
 * FadeOut, which lowers the alpha over several frames and then calls SetPosition with the next
 * index, making the flag opaque again at its new place.
 */
#include "game/world/collision/distance_flag.h"

#include <cmath>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "game/flow/game_parameter.h"

namespace vs {

void DistanceFlag::SetPosition(int index) {
    const int milestones = static_cast<int>(GameParameter::distanceSegment.size()) - 1;
    // Entry 0 is not a milestone: a table of 4 entries accepts indices 1 to 3, and an empty one
    // accepts none.
    if (index < 1 || index - 1 >= milestones) return;
    currentDistanceIndex = index;
    SetAlpha(1);
    const float x = GameParameter::distanceSegment[static_cast<std::size_t>(index)];
    if (eng::TextMesh* text = label.get()) text->text = std::to_string(static_cast<int>(std::lround(x))) + "m";
    transform().SetPosition({x, 0, 0});
}

void DistanceFlag::SetAlpha(float alpha) {
    if (eng::SpriteRenderer* flag = sr.get()) flag->color = {1, 1, 1, alpha};
    if (eng::TextMesh* text = label.get()) text->color.a = alpha;
}

void DistanceFlag::OnTriggerEnter2D(eng::Collider2D& other) {
    if (PickupGateOpen(other)) StartRoutine(FadeOut());
}

eng::Routine DistanceFlag::FadeOut() {
    for (float a = 1;;) {
        if (a <= 0) {
            // After the last milestone this call changes nothing, so the flag stays where it is
            // with alpha 0.
            SetPosition(currentDistanceIndex + 1);
            co_return;
        }
        a -= scene().time().deltaTime() * fadeSpeed;
        SetAlpha(std::max(a, 0.0f));
        co_await eng::NextFrame{};
    }
}

}  // namespace vs
