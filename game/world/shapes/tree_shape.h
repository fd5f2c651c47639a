#pragma once
// A tree: its trunk stretches to a random width and height within the tuning ranges, its bark
// speckles shift, and a random tree top crowns it.
//
// The trunk is a sliced sprite, so it grows by its drawn size instead of its transform's scale:
// the trunk's "scale" below is that size in metres (and originalScale its size before shaping).
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/world/shapes/building_random.h"

namespace eng {
class Random;
class Template;
class Transform;
}  // namespace eng

namespace vs {

class TreeShape : public BuildingRandom {
public:
    static constexpr const char* SpeckleMask = "_SpeckleMask";

    eng::Ref<eng::Transform> trunk;
    std::vector<std::shared_ptr<eng::Template>> treeTops;
    eng::Color treeTopColor = eng::Color::White();
    eng::Vec3 originalScale{1, 1, 1};

    void Awake() override;
    void CreateShape() override;
    // Own local scale times the trunk's.
    float height() const override;
    float width() const override;

protected:
    eng::Vec2 trunkScale() const;
    // The shared generator; null when the scene has none (then nothing is shaped).
    eng::Random* random() const;
};

}  // namespace vs
