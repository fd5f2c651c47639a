#include "game/ui/match_rate.h"

#include "game/ui/ui_match_element.h"

namespace vs {
namespace {

struct KnownShape {
    float aspect;
    float matchRate;
};

// First match wins; the literals are the float values of the screen shapes in use.
constexpr KnownShape kKnownShapes[] = {
    {1.7777778f, 1},  // 16:9
    {2.1653333f, 1},
    {1.3333334f, 0.2f},  // 4:3
    {1.6666666f, 0},     // 5:3
    {1.5f, 0},           // 3:2
    {1.6f, 0},           // 16:10
    {2.0f, 1},
};

constexpr float kWidescreen = 1.7777778f;

}  // namespace

float MatchRateFor(float aspect) {
    for (const KnownShape& shape : kKnownShapes) {
        if (aspect == shape.aspect) return shape.matchRate;
    }
    return aspect < kWidescreen ? 0.0f : 1.0f;
}

float WindowMatch(const UIMatchElement* table, float aspect, float matchRate) {
    if (!table) return matchRate;
    const float own = table->GetScale(aspect);
    return own == UIMatchElement::kNoEntry ? matchRate : own;
}

}  // namespace vs
