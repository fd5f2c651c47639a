/*
 * Finds a height for a box by trial: the sideways place is settled first, then the wanted height
 * is tested, and only if that is covered are the few heights that could be clear tried in turn.
 */
#include "game/hud/clear_place.h"

#include <algorithm>
#include <optional>

#include "game/hud/screen_boxes.h"

namespace vs {
namespace {

bool Clear(const eng::Rect& box, std::span<const eng::Rect> obstacles) {
    return std::none_of(obstacles.begin(), obstacles.end(), [&box](const eng::Rect& o) { return Covers(box, o); });
}

// The inner max keeps the limits in order for a box larger than its space: size 120 in 0 to 100
// would give an upper limit of -20, so the box is put at 0.
float ClampInto(float at, float size, float low, float high) { return std::clamp(at, low, std::max(low, high - size)); }

}  // namespace

eng::Rect PlaceClear(eng::Rect box, std::span<const eng::Rect> obstacles, const eng::Rect& bounds) {
    box.x = ClampInto(box.x, box.width, bounds.x, bounds.xMax());
    const float wanted = box.y;
    box.y = ClampInto(wanted, box.height, bounds.y, bounds.yMax());
    if (Clear(box, obstacles)) return box;
    // A clear height, if any, is the bounds' edge or lies flush against an obstacle.
    std::optional<float> above, below;
    const auto consider = [&](float y) {
        if (y < bounds.y || y + box.height > bounds.yMax()) return;
        eng::Rect moved = box;
        moved.y = y;
        if (!Clear(moved, obstacles)) return;
        // With a wanted height of 50, a box 20 high and an obstacle from 40 to 70, the flush
        // heights are 70 and 20; both may be clear, and 70 wins.
        if (y >= wanted) {
            above = std::min(above.value_or(y), y);
        } else {
            below = std::max(below.value_or(y), y);
        }
    };
    consider(bounds.y);
    consider(bounds.yMax() - box.height);
    for (const eng::Rect& o : obstacles) {
        // An obstacle wholly to one side can't be touched at any height, as x no longer changes.
        if (o.x >= box.xMax() || box.x >= o.xMax()) continue;
        consider(o.yMax());
        consider(o.y - box.height);
    }
    if (above || below) box.y = above ? *above : *below;
    return box;
}

}  // namespace vs
