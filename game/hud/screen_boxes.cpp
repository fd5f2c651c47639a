/*
 * Boxes are built by folding rectangles together with Union, starting from a widget's own bounds
 * or from an empty box. The widget walk gathers bounds that are already on screen, while the body
 * walk gathers sprite bounds in the world and projects the sum once through the camera. A branch
 * that draws nothing leaves the box as it was.
 */
#include "game/hud/screen_boxes.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"

namespace vs {
namespace {

constexpr float kSliver = 0.5f;

bool Empty(const eng::Rect& r) { return r.width <= 0 || r.height <= 0; }

void AddGraphics(const eng::Transform& at, eng::Rect& box) {
    for (const eng::Transform* child : at.children()) {
        const eng::GameObject& object = child->gameObject();
        if (!object.activeInHierarchy()) continue;
        // A child without a graphic adds nothing itself but is still descended into, since its own
        // children may draw.
        const auto* rect = object.GetComponent<eng::RectTransform>();
        if (rect && object.GetComponent<eng::Graphic>()) box = Union(box, rect->ScreenBounds());
        // A mask's children draw only inside it.
        if (!object.GetComponent<eng::Mask>()) AddGraphics(*child, box);
    }
}

void AddSprites(const eng::Transform& at, eng::Rect& box) {
    const eng::GameObject& object = at.gameObject();
    if (!object.activeInHierarchy()) return;
    if (const auto* sprite = object.GetComponent<eng::SpriteRenderer>(); sprite && sprite->enabled() && sprite->sprite()) {
        box = Union(box, sprite->bounds());
    }
    for (const eng::Transform* child : at.children()) AddSprites(*child, box);
}

}  // namespace

// With the half-pixel margin, spans 0 to 10 and 9.5 to 20 do not overlap (9.5 + 0.5 is not below
// 10), but 0 to 10 and 9 to 20 do.
bool Covers(const eng::Rect& a, const eng::Rect& b) {
    return a.x + kSliver < b.xMax() && b.x + kSliver < a.xMax() && a.y + kSliver < b.yMax() && b.y + kSliver < a.yMax();
}

eng::Rect Union(const eng::Rect& a, const eng::Rect& b) {
    // Without these two returns, the corner of an empty box would stretch the result towards it.
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
}

eng::Rect WidgetScreenBox(const eng::RectTransform& widget) {
    eng::Rect box = widget.ScreenBounds();
    if (!widget.gameObject().GetComponent<eng::Mask>()) AddGraphics(widget.transform(), box);
    return box;
}

eng::Rect BodyScreenBox(const eng::Transform& swinger, const eng::Camera& camera) {
    eng::Rect world;
    AddSprites(swinger, world);
    if (Empty(world)) return {};
    const eng::Vec3 low = camera.WorldToScreenPoint({world.x, world.y, 0});
    const eng::Vec3 high = camera.WorldToScreenPoint({world.xMax(), world.yMax(), 0});
    // The minimum and the absolute difference keep the size from going negative whichever corner
    // projects lower.
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::fabs(high.x - low.x), std::fabs(high.y - low.y)};
}

}  // namespace vs
