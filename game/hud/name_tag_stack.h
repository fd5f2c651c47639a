#pragma once
// Opponents close together would cover each other's name tags. Once the tags have placed
// themselves over their heads, the tag of the better place keeps its spot and each other one
// moves up just clear of those above it in the order: up, so that a tag never covers a runner.
#include <span>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "game/flow/frame_order.h"

namespace vs {

// A tag on screen: its bottom centre and size in HUD units.
struct TagSpot {
    eng::Vec2 bottomCentre;
    eng::Vec2 size;
};

// Spots in order of place, best first: each moves up until it overlaps none before it.
void StackTagSpots(std::span<TagSpot> spots);

// On the container of the name tags.
class NameTagStack : public eng::Behaviour {
public:
    int ExecutionOrder() const override { return Order(FrameOrder::NameTagStack); }
    void LateUpdate() override;
};

}  // namespace vs
