#pragma once
// A computer-controlled opponent of match mode. It swings with the player's motion model, rope
// and body, but its state machine decides instead of taps, and it keeps its own combo, peppers
// and fate. None of its parts registers with the game controller, whose player references keep
// pointing at the player.
//
// Template fields: those of PlayerControl (dust, ropeLaunch, fall) and "rope", the template of
// its own rope (an object carrying an AIRope), spawned beside it under the same parent.
#include <memory>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/ai/ai_level.h"
#include "game/swing/player_control.h"

namespace eng {
class Template;
}

namespace vs {

class AIAnimation;
class AIJoint;
class AIPhysx;
class AIRope;
class AIPlayerStateMachine;
class LinkableElement;

class AIControl : public PlayerControl {
public:
    static constexpr int SprintPeppers = 3;

    std::shared_ptr<eng::Template> ropeTemplate;
    eng::Ref<AIPhysx> physx;
    eng::Ref<AIJoint> joint;
    eng::Ref<AIAnimation> aiAnimation;
    eng::Ref<AIPlayerStateMachine> fsm;
    AILevel level = AILevel::Simple;
    bool isDead = false;
    // While set, contacts are ignored.
    bool isWaiting = false;
    // Caught by the pursuer: it never shoots again and falls to its death.
    bool isTouchPursuer = false;
    int combo = 0;
    eng::Ref<LinkableElement> lastLinking;
    eng::Event<> onSpriteEnd;

    AIRope* aiRope() const;
    int specialThingNumber() const { return _specialThingNumber; }
    // The third pepper starts a sprint and empties the count.
    void SetSpecialThingNumber(int value);
    int comboBuff() const { return _comboBuff; }
    void SetComboBuff(int value);
    float comboVelocity() const;
    bool isSprinting() const;
    // The match it was made for has begun.
    bool hasStarted() const { return hasStarted_; }

    // Shoots the rope at a world point; false when nothing hookable lies there or it takes no rope.
    bool Launch(eng::Vec2 pos);
    void Sprint(bool isStart);
    // The controller's onStart: the first one begins its match and pushes it off its start rope.
    void OnGameStart();
    // Hangs it on its rope from the start anchor, as the player of a new map hangs. Its spawner
    // calls it at once: the physics of the next frame runs before its first frame.
    void HangFromStartRope();
    void ContactBullet();
    void ContactPepper();
    void ContactPursuer();

    void Awake() override;
    void Start() override;
    void Update() override {}
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnDestroy() override;

private:
    void ContactBoundary(eng::Collider2D& boundary);
    void TouchGround();
    void SetToggle(const char* name);

    bool hasStarted_ = false;
    int _specialThingNumber = 0;
    int _comboBuff = 0;
    eng::Subscription started_;
};

}  // namespace vs
