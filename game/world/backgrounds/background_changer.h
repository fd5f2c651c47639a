#pragma once
// One backdrop panel: dressed in the scenery of one map theme at a time.
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "game/flow/map_type.h"

namespace eng {
class Template;
class Transform;
}  // namespace eng

namespace vs {

class BackgroundChanger : public eng::Behaviour {
public:
    // Where a theme's backdrop is put in the panel.
    static constexpr eng::Vec3 ContentPosition{10, 0, 0};

    std::shared_ptr<eng::Template> forest;
    std::shared_ptr<eng::Template> cavern;
    std::shared_ptr<eng::Template> desert;
    eng::Transform* trans = nullptr;

    MapType currentType() const { return currentType_; }
    // Replaces the panel's content by the theme's backdrop; the theme it already shows is kept.
    void Set(MapType mapType);

    void Awake() override;

private:
    const eng::Template* TemplateOf(MapType mapType) const;

    MapType currentType_ = MapType::Forest;
};

}  // namespace vs
