#pragma once
// Turns the player's taps into rope launches and releases, keeps the run's distance, and handles
// everything the character touches: pickups, obstacles, the ground (which ends the run) and walls.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/progress/sound_item.h"

namespace eng {
class Camera;
class Collider2D;
class Template;
class Transform;
}  // namespace eng

namespace vs {

class Rope;
class PlayerPhysx;
class LinkableElement;

class PlayerControl : public eng::Behaviour {
public:
    std::shared_ptr<eng::Template> dust;
    RoleSoundConfig soundConfig;
    eng::Ref<Rope> rope;
    eng::Ref<eng::Camera> mainCamera;
    eng::Ref<PlayerPhysx> player;
    int boundaryMask = 0;
    int linkableMask = 0;

    // Distance straight down to the nearest boundary, or -1.
    float groundDistance() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

    // Hooks the element under a world point, as a tap does once it found one; false when the
    // element takes no rope now.
    bool Launch(eng::Vec2 worldPos, eng::Transform* target);
    void ContactCoin();
    void ContactBullet();
    void ContactPepper();
    void ContactPursuer();
    void ContactSnail();
    static LinkableElement* GetLinkableElement(eng::Transform* trans);

protected:
    // Bounces off a wall; true when that let go of a rope that was flying or attached.
    bool TouchWall(eng::Collider2D& wall);
    // Throws the character back at a quarter of its speed, letting go of the rope.
    void Recoil();
    // The lowest corner of the character's own box, where it touches the ground.
    eng::Vec3 LowestCorner() const;
    void SpawnDust(eng::Vec3 at);
    static void PlaySound(const SoundItem& item);

private:
    void HandleTap(eng::Vec2 screen);
    void ContactBoundary(eng::Collider2D& boundary);
    void TouchGround();
    // Recoil, plus what a knock costs the player: the shake, the combo, the slow-down.
    void KnockBack();
};

}  // namespace vs
