#pragma once
// A window's own fit table: the canvas fit to use on screens of exact aspect ratios.
#include <vector>

#include "engine/core/behaviour.h"

namespace vs {

class UIMatchElement : public eng::Behaviour {
public:
    struct MatchItem {
        float aspect = 0;
        float scale = 0;
    };
    static constexpr float kNoEntry = -1;

    std::vector<MatchItem> matchItems;

    // The scale of the entry for exactly this aspect, or kNoEntry.
    float GetScale(float aspect) const;
};

}  // namespace vs
