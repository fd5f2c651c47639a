/*
 * Finds a window's canvas fit by exact float comparison, the first match deciding.
 */
#include "game/ui/ui_match_element.h"

namespace vs {

float UIMatchElement::GetScale(float aspect) const {
    for (const MatchItem& item : matchItems) {
        if (item.aspect == aspect) return item.scale;
    }
    return kNoEntry;
}

}  // namespace vs
