#pragma once
// A static scenery piece the rope can hook: trees, towers, cacti, columns.
#include <memory>

#include "game/swing/linkable_element.h"

namespace eng {
class Template;
}

namespace vs {

class BuildingLinkable : public LinkableElement {
public:
    BuildingLinkable() : LinkableElement(LinkableElementType::Building) {}
    // Spawned where a rope connects, when set.
    std::shared_ptr<eng::Template> effect;

    void OnLaunch(eng::Vec3) override {}
    void OnLink(eng::Vec3 point, Rope& rope) override;
    void OnBreak(Rope& rope) override;
    // Far behind the view a piece can never be reached again: it goes, so the live world stays
    // the same size however long a run lasts.
    void Update() override;
};

}  // namespace vs
