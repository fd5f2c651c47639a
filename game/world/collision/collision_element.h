#pragma once
// Base of the world objects that react to contact instead of holding a rope. The element only
// handles its own life (moving, fading, its effect and sound, removing itself); what a contact does
// to the runner is decided by the runner's contact handler, which branches on the element's class.
#include <memory>

#include "game/swing/contact_element.h"

namespace eng {
class Collider2D;
class Template;
}  // namespace eng

namespace vs {

class CollisionElement : public ContactElement {
public:
    // Spawned on contact, when set.
    std::shared_ptr<eng::Template> effect;

protected:
    // The contact gate of coins, peppers, bullets and the flag: nothing reacts before a run has
    // started (the scene behind the main menu lives); alone, nothing reacts once the player died
    // or was caught; in a match, only the caught player's own touches are ignored.
    static bool PickupGateOpen(const eng::Collider2D& other);
    // Snails: nothing reacts before a run has started, nor once the player died or was caught.
    static bool SnailGateOpen();
    void SpawnEffect() const;
    // Per-frame work runs only while the world runs.
    static bool WorldRuns();
};

}  // namespace vs
