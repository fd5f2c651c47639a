/*
 * Switches an achievement icon between its partly filled and its complete look.
 */
#include "game/ui/progression/achievement_display.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace vs {

void AchievementDisplay::SetValue(float f) {
    const bool complete = f >= 1;
    if (eng::GameObject* shown = full.get()) shown->SetActive(complete);
    if (eng::GameObject* shown = notFull.get()) shown->SetActive(!complete);
    // Maps f from 0..1 to -range..range: with range 0.8, 0 gives -0.8, 0.5 gives 0 and 0.75 gives
    // 0.4.
    if (eng::Image* fill = effect.get(); fill && !complete) fill->material().SetFloat("_Range", range * f * 2 - range);
}

}  // namespace vs
