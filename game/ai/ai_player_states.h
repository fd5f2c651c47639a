#pragma once
// The seven states of an opponent. It waits on its start rope (Ready), swings and picks where to
// let go (Rope), flies and looks for the next target (Projectile), waits for its rope's head to
// arrive (Launch), sprints (Sprint), is stunned by a bullet (BeHit) or lies dead (Death).
#include "game/ai/ai_level.h"
#include "game/ai/ai_player_state.h"

namespace vs {

class ReadyState final : public AIPlayerState {
public:
    void OnEnter() override { LogDiagnostic("进入 Ready State"); }
    void OnExit() override { LogDiagnostic("退出 Ready State"); }
    void OnUpdate() override {}
};

class RopeState final : public AIPlayerState {
public:
    // Swing angle within which the release point counts as reached (radians).
    static constexpr float AngleTolerance = 0.05f;

    int nextCycle = 0;
    float nextAngle = 0;
    float nextVelocity = 0;

    // Whether an opponent swinging at this angle from straight below its anchor lets go now.
    static bool ReachedRelease(const ReleasePoint& point, float angle, bool isClockwise, int cycleNumber,
                               float squaredSpeed);

    void OnEnter() override;
    void OnExit() override { LogDiagnostic("退出 Rope State"); }
    void OnUpdate() override;

private:
    void ChooseNextRelease();
};

class LaunchState final : public AIPlayerState {
public:
    void OnEnter() override { LogDiagnostic("进入 Launch State"); }
    void OnExit() override { LogDiagnostic("退出 Launch State"); }
    void OnUpdate() override;
};

class ProjectileState final : public AIPlayerState {
public:
    // Targets nearer than this are ignored: the rope would have nothing to swing on.
    static constexpr float MinTargetDistance = 0.25f;
    // Below this height above the ground it also looks backward.
    static constexpr float BackwardSearchHeight = 8;

    ProjectileState();

    int linkableMask = 0;

    void OnEnter() override;
    void OnExit() override { LogDiagnostic("退出 Projectile State"); }
    void OnUpdate() override;
};

class SprintState final : public AIPlayerState {
public:
    void OnEnter() override { LogDiagnostic("进入 Sprint State"); }
    void OnExit() override { LogDiagnostic("退出 Sprint State"); }
    void OnUpdate() override {}
};

class BeHitState final : public AIPlayerState {
public:
    float timer = 0;

    void OnEnter() override;
    void OnExit() override {}
    void OnUpdate() override;
};

class DeathState final : public AIPlayerState {
public:
    void OnEnter() override { LogDiagnostic("进入 Death State"); }
    void OnExit() override { LogDiagnostic("退出 Death State"); }
    void OnUpdate() override {}
};

}  // namespace vs
