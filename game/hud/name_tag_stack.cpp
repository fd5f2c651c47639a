#include "game/hud/name_tag_stack.h"

#include <array>
#include <span>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/game_manager.h"
#include "game/hud/clear_place.h"
#include "game/hud/game_ui.h"
#include "game/hud/hud_widgets.h"
#include "game/hud/role_info.h"
#include "game/hud/screen_boxes.h"
#include "game/swing/camera_control.h"

namespace vs {
namespace {

constexpr std::size_t kMaxTags = 8;
// Every widget and warning, the character, and both views of every tag.
constexpr std::size_t kMaxObstacles = kMaxHudWidgets + 1 + kMaxTags;

// Screen pixels to HUD units and back: the HUD covers the screen from its bottom-left corner.
struct HudScale {
    eng::Vec2 perPixel;
    eng::Rect ToHud(const eng::Rect& r) const {
        return {r.x * perPixel.x, r.y * perPixel.y, r.width * perPixel.x, r.height * perPixel.y};
    }
};

class Obstacles {
public:
    void Add(const eng::Rect& r) {
        if (count_ < boxes_.size() && r.width > 0 && r.height > 0) boxes_[count_++] = r;
    }
    std::span<const eng::Rect> all() const { return {boxes_.data(), count_}; }

private:
    std::array<eng::Rect, kMaxObstacles> boxes_{};
    std::size_t count_ = 0;
};

// Moves the view so that all it draws lands on a clear place, which then becomes an obstacle.
void PlaceView(eng::RectTransform& view, const HudScale& scale, const eng::Rect& bounds, Obstacles& obstacles) {
    const eng::Rect wanted = scale.ToHud(WidgetScreenBox(view));
    const eng::Rect placed = PlaceClear(wanted, obstacles.all(), bounds);
    view.SetAnchoredPosition(view.anchoredPosition() + eng::Vec2{placed.x - wanted.x, placed.y - wanted.y});
    obstacles.Add(placed);
}

}  // namespace

void NameTagStack::Start() {
    hud_ = gameObject().GetComponentInParent<GameUI>();
}

void NameTagStack::LateUpdate() {
    std::array<RoleInfo*, kMaxTags> tags{};
    std::size_t count = 0;
    for (eng::Transform* child : transform().children()) {
        RoleInfo* tag = child->gameObject().GetComponent<RoleInfo>();
        if (tag && count < tags.size()) tags[count++] = tag;
    }
    const GameUI* hud = hud_.get();
    const auto* hudRect = hud ? hud->gameObject().GetComponent<eng::RectTransform>() : nullptr;
    if (count == 0 || !hudRect) return;
    const eng::Rect pixels = hudRect->ScreenBounds();
    const eng::Vec2 size = hud->size();
    if (pixels.width <= 0 || pixels.height <= 0) return;
    const HudScale scale{{size.x / pixels.width, size.y / pixels.height}};
    const eng::Rect bounds{0, 0, size.x, size.y};

    Obstacles obstacles;
    std::array<eng::Rect, kMaxHudWidgets> widgets{};
    for (const eng::Rect& widget : std::span(widgets.data(), HudWidgetBoxes(*hud, widgets))) obstacles.Add(scale.ToHud(widget));
    const GameManager* gm = GameManager::existing();
    const CameraControl* camera = scene().Part<CameraControl>();
    if (gm && gm->playerTrans() && camera && camera->mainCamera()) {
        obstacles.Add(scale.ToHud(BodyScreenBox(*gm->playerTrans(), *camera->mainCamera())));
    }

    const auto placed = std::span(tags.data(), count);
    // By place, ties in the container's order; an insertion sort, as std::stable_sort may allocate.
    for (std::size_t i = 1; i < count; ++i) {
        for (std::size_t j = i; j > 0 && placed[j - 1]->rank() > placed[j]->rank(); --j) std::swap(placed[j - 1], placed[j]);
    }
    // The indicators first: their place at the edge tells where the runner is.
    for (RoleInfo* tag : placed) {
        eng::RectTransform* indicator = tag->invisible.get();
        if (indicator && indicator->gameObject().activeInHierarchy()) PlaceView(*indicator, scale, bounds, obstacles);
    }
    for (RoleInfo* tag : placed) {
        eng::RectTransform* onScreen = tag->visible.get();
        if (tag->isVisible && onScreen && onScreen->gameObject().activeInHierarchy()) PlaceView(*onScreen, scale, bounds, obstacles);
    }
}

}  // namespace vs
