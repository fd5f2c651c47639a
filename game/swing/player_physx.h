#pragma once
// The player's point mass: swings as the last point of the rope's chain, flies exact parabolas
// when let go, sprints after peppers and can be slowed by a snail. Scores combos on forward passes
// and boosts a forward swing towards a target speed.
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/flow/ports.h"
#include "game/swing/physx_point.h"

namespace eng {
class Transform;
}

namespace vs {

class Rope;
class BodyPort;
class LinkableElement;

class PlayerPhysx : public PhysxPoint, public MotionPort {
public:
    eng::Ref<Rope> rope;
    Motion motion = Motion::Not;
    eng::Vec2 prevVelocity;
    float g = 10;
    float t = 0;
    float prevFallPos = 0;
    eng::Vec2 uniformFallAccle;
    float rotationSpeed = 1;
    int projectileDir = 1;
    float v = 0;
    float theta = 0;
    float sinTheta = 0;
    float cosTheta = 1;
    eng::Vec2 projectilePos;
    bool isClockwiseRotation = false;
    float rotationLerp = 0;
    eng::RoutineHandle addForceCorou;
    float directionErrorAngle = 0;
    bool isClockwise = false;
    bool isRightHalfCircle = false;
    int cycleNumber = 0;
    float sprintAngle = 0;
    float sprintWaitTime = 0.5f;
    float waitTime = 0;
    float currSprintDistance = 0;
    float sprintEnd = 0;
    float spriteHeigth = 8.5f;
    eng::Ref<eng::Transform> headTrans;
    bool isPlayer = true;
    float slowForce = 1;
    float slowTime = 0;
    eng::RoutineHandle slowCorou;

    bool isSprinting() const override { return motion == Motion::SprintMotion; }
    bool isSlowed() const override { return slowForce != 1; }
    eng::Vec2 origin() const;
    float radius() const;

    // PhysxPoint.
    void ResetPhysx() override;
    void AddForce(eng::Vec2 force, Space space) override;
    void Move() override;

    // What the controller of this body says; an opponent's body answers from its own controller.
    virtual int combo() const;
    virtual void SetCombo(int value);
    virtual float GetComboVelocity() const;
    virtual LinkableElement* GetLastLinking() const;
    virtual float GetGroundDistance() const;
    void StartSlow() override;
    void StopSlow() override;
    virtual void SprintMotion();

    void DoUniformFallMotion();
    void DoProjectileMotion() override;
    void DoRopeMotion();
    void DoSprintMotion() override;
    void UniformFallMotion();
    void ProjectileMotion();
    void RopeMotion();
    void RopeMotionInReady();
    void RopeMotionInPlay();
    // Starts the swing boost unless it runs already.
    void AddForce();
    // A run's start: the hanging swing slowed to a fifth, then the boost.
    void PushOff() override;
    // Turns the body towards the rope; the rope calls it after each relaxation.
    void Rotate();

    void Awake() override;
    void Start() override;
    void Update() override;

protected:
    BodyPort* body() const;
    // The sprint's wind-up is over: the player's lifts the world's hold and the camera effect.
    virtual void OnSprintWindUpEnd();
    // The sprint covered its distance.
    virtual void OnSprintEnd();
    // The rope's flight speed may be scaled while it holds a flying animal.
    bool RopeHoldsFlyingAnimal() const;
    // True while the run is on and the world is not held (or when the game waits for a tap).
    bool SimulationRuns() const;
    // Whether the swing scores and is boosted, or only rocks as it hangs before a start.
    virtual bool InPlay() const;

private:
    eng::Routine AddForceRoutine();
    eng::Routine SlowRoutine();
    void Push(bool clockwise);
    float SwingAngle() const;
    bool TurnsClockwise() const;
};

}  // namespace vs
