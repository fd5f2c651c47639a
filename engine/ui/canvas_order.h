#pragma once
// The scene's live canvases in drawing order: sortingOrder, then creation order.
#include <climits>
#include <cstddef>

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"

namespace eng {

// Selects the next canvas each round instead of sorting into a buffer: scenes hold a handful of
// canvases, and this allocates nothing.
template <class Visit>
void ForEachCanvasInOrder(const Scene& scene, Visit&& visit) {
    const auto canvases = scene.Tracked<Canvas>();
    int lastOrder = INT_MIN;
    std::size_t lastIndex = 0;
    bool first = true;
    while (true) {
        Canvas* next = nullptr;
        std::size_t nextIndex = 0;
        for (std::size_t i = 0; i < canvases.size(); ++i) {
            Canvas* c = canvases[i];
            if (!c->isActiveAndEnabled()) continue;
            const bool after = first || c->sortingOrder > lastOrder || (c->sortingOrder == lastOrder && i > lastIndex);
            if (!after) continue;
            if (!next || c->sortingOrder < next->sortingOrder) {
                next = c;
                nextIndex = i;
            }
        }
        if (!next) return;
        visit(*next);
        lastOrder = next->sortingOrder;
        lastIndex = nextIndex;
        first = false;
    }
}

}  // namespace eng
