#include "game/hud/name_tag_stack.h"

#include <utility>
#include <array>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/hud/role_info.h"

namespace vs {
namespace {

constexpr std::size_t kMaxTags = 8;

bool Overlap(const TagSpot& a, const TagSpot& b) {
    const bool acrossX = std::fabs(a.bottomCentre.x - b.bottomCentre.x) < (a.size.x + b.size.x) * 0.5f;
    const bool acrossY = a.bottomCentre.y < b.bottomCentre.y + b.size.y && b.bottomCentre.y < a.bottomCentre.y + a.size.y;
    return acrossX && acrossY;
}

}  // namespace

void StackTagSpots(std::span<TagSpot> spots) {
    for (std::size_t i = 1; i < spots.size(); ++i) {
        // Each move goes up past one earlier spot, so this ends within i passes.
        for (bool moved = true; moved;) {
            moved = false;
            for (std::size_t j = 0; j < i; ++j) {
                if (!Overlap(spots[i], spots[j])) continue;
                spots[i].bottomCentre.y = spots[j].bottomCentre.y + spots[j].size.y;
                moved = true;
            }
        }
    }
}

void NameTagStack::LateUpdate() {
    std::array<RoleInfo*, kMaxTags> tags{};
    std::size_t count = 0;
    for (eng::Transform* child : transform().children()) {
        RoleInfo* tag = child->gameObject().GetComponent<RoleInfo>();
        if (tag && tag->isVisible && tag->visible && count < tags.size()) tags[count++] = tag;
    }
    if (count < 2) return;
    const auto placed = std::span(tags.data(), count);
    // By place, ties in the container's order; an insertion sort, as std::stable_sort may allocate.
    for (std::size_t i = 1; i < count; ++i) {
        for (std::size_t j = i; j > 0 && placed[j - 1]->rank() > placed[j]->rank(); --j) std::swap(placed[j - 1], placed[j]);
    }
    std::array<TagSpot, kMaxTags> spots{};
    for (std::size_t i = 0; i < count; ++i) {
        const eng::Rect box = placed[i]->visible->rect();
        spots[i] = {placed[i]->spot(), {box.width, box.height}};
    }
    StackTagSpots(std::span(spots.data(), count));
    for (std::size_t i = 0; i < count; ++i) placed[i]->visible->SetAnchoredPosition(spots[i].bottomCentre);
}

}  // namespace vs
