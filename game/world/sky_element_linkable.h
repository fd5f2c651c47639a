#pragma once
// A cloud the rope can hook: drifts only while seen, removes itself far behind the view.
#include "engine/core/object.h"
#include "game/world/movable_linkable.h"
#include "game/world/visibility_watch.h"

namespace eng {
class GameObject;
}

namespace vs {

enum class SkyElement { BlackCloud = 0, YellowCloud = 1 };

class SkyElementLinkable : public MovableLinkable {
public:
    SkyElementLinkable() : MovableLinkable(LinkableElementType::SkyElement) {}
    SkyElement skyElementType() const { return skyElementType_; }
    void SetSkyElementType(SkyElement type) { skyElementType_ = type; }
    bool isVisible = false;
    // Holds the cloud's animation; active only while the cloud is seen.
    eng::Ref<eng::GameObject> animationGO;

    void OnLink(eng::Vec3 point, Rope& rope) override;
    void Start() override;
    void Update() override;

protected:
    void GetValueByType() override;

private:
    SkyElement skyElementType_ = SkyElement::BlackCloud;
    VisibilityWatch visibility_;
};

}  // namespace vs
