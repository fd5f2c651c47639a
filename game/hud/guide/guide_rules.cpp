/*
 * Judges a single moment of the swing from the values passed in and keeps no state, so the guide
 * can ask again every frame.
 */
#include "game/hud/guide/guide_rules.h"

#include "game/flow/math_tool.h"

namespace vs {

bool ReadyToLetGo(eng::Vec2 player, eng::Vec2 anchor, eng::Vec2 velocity, bool onRightHalf) {
    const float angle = MathTool::RelativeVerticalAngle(player, anchor);
    return velocity.Length() > 0.22f && angle > 1 && angle < 1.25f && onRightHalf;
}

bool LooksForTarget(eng::Vec2 player, eng::Vec2 velocity) { return velocity.y <= 0 && player.y <= 15; }

}  // namespace vs
