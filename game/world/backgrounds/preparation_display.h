#pragma once
// The start platform with a hanging rope: it rises into place and sinks away, and its rope shows
// the look of the rope chosen in the shop.
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace eng {
class SpriteRenderer;
class Transform;
}  // namespace eng

namespace vs {

struct RopeItem;

class PreparationDisplay : public eng::Behaviour {
public:
    // The world height Show puts the display at.
    static constexpr float ShowHeight = 7;
    // How far Hide sinks the platform (and lifts the rope) before switching them off.
    static constexpr float HideDistance = 3;

    eng::Ref<eng::Transform> platform;
    eng::Ref<eng::Transform> ropeTrans;
    eng::Ref<eng::SpriteRenderer> ropeSprite;
    // Units per second of the platform's motion.
    float speed = 3;
    // Resting values, taken on creation.
    float ropeY = 0;
    float ropeScale = 1;
    float platformY = 0;
    bool isRising = false;
    eng::Transform* trans = nullptr;

    // A rope of the game controller's catalogue; an unknown id changes nothing.
    void SetRope(int ropeID);
    // The rope sprite takes the rope's material and its width as thickness.
    void SetRope(const RopeItem& ropeItem);
    // Puts the display at (xPos, ShowHeight) and raises the platform into place.
    eng::RoutineHandle Show(float xPos);
    // Sinks the platform away, then switches platform and rope off (unless Show interrupts).
    eng::RoutineHandle Hide();

    void Awake() override;
    void Start() override;

private:
    eng::Routine Rise();
    eng::Routine Sink();
    // Platform up and rope down by d (negative d: the other way).
    void MoveParts(float d) const;

    // The running rise or sink; a new one replaces it.
    eng::RoutineHandle motion_;
    eng::Subscription ropeChanged_;
};

}  // namespace vs
