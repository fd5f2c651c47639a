#pragma once
// Anything the rope can be shot at and hang from. Its collider lies on the "Linkable" layer; a hit
// collider leads to the nearest LinkableElement on it or a parent.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace eng {
class Transform;
}

namespace vs {

class Rope;

enum class LinkableElementType { Building = 0, LandAnimal = 1, FlyingAnimal = 2, SkyElement = 3 };

class LinkableElement : public eng::Behaviour {
public:
    LinkableElementType elementType() const { return elementType_; }
    eng::Transform& trans() const { return transform(); }

    // A rope has just been launched at this world point of the element.
    virtual void OnLaunch(eng::Vec3 point) = 0;
    // A rope connected; point is its anchor. The player's and each opponent's rope hook alike.
    virtual void OnLink(eng::Vec3 point, Rope& rope) = 0;
    // The rope that held it was let go or broken.
    virtual void OnBreak(Rope& rope) = 0;
    // Moving elements make the rope's head follow them while it flies.
    virtual bool IsMoving() const { return false; }
    // A tap at an element that takes no rope now is discarded.
    virtual bool AcceptsLaunch() const { return true; }

protected:
    explicit LinkableElement(LinkableElementType type) : elementType_(type) {}
    // The combo rule remembers the element a rope last let go of, each rope its own: an
    // opponent's letting go of it does not count for the player.
    static void RecordLastLinking(Rope& rope, LinkableElement& element);

private:
    const LinkableElementType elementType_;
};

}  // namespace vs
