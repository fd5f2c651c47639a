#pragma once
// Screen rectangles (pixels, origin bottom-left) of what a player must see: a widget with all it
// draws, and the character's body. The HUD keeps its moving pieces off them.
#include "engine/core/math.h"

namespace eng {
class Camera;
class RectTransform;
class Transform;
}  // namespace eng

namespace vs {

// Whether the two share more than a sliver (touching edges, or overlapping by the rounding of a
// pixel, do not).
bool Covers(const eng::Rect& a, const eng::Rect& b);
// The smallest rectangle around both; an empty one (no width or height) adds nothing.
eng::Rect Union(const eng::Rect& a, const eng::Rect& b);

// The widget's own rectangle with every active graphic below it, clipped at masks.
eng::Rect WidgetScreenBox(const eng::RectTransform& widget);

// Every sprite of the swinger's body that draws, as the camera shows it; empty when none does.
eng::Rect BodyScreenBox(const eng::Transform& swinger, const eng::Camera& camera);

}  // namespace vs
