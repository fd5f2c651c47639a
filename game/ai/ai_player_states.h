#pragma once
// The seven states of an opponent. It waits on its start rope (Ready), swings and picks where to
// let go (Rope), flies and looks for the next target (Projectile), waits for its rope's head to
// arrive (Launch), sprints (Sprint), is stunned by a bullet (BeHit) or lies dead (Death).
#include "game/ai/ai_level.h"
#include "game/ai/ai_player_state.h"

namespace vs {

// The development log's lines on entering and leaving a state.
struct StateLines {
    const char* enter;
    const char* exit;
};
inline constexpr StateLines kReadyLog = {"进入 Ready State", "退出 Ready State"};
inline constexpr StateLines kRopeLog = {"进入 Rope State", "退出 Rope State"};
inline constexpr StateLines kProjectileLog = {"进入 Projectile State", "退出 Projectile State"};
inline constexpr StateLines kLaunchLog = {"进入 Launch State", "退出 Launch State"};
inline constexpr StateLines kSprintLog = {"进入 Sprint State", "退出 Sprint State"};
inline constexpr StateLines kDeathLog = {"进入 Death State", "退出 Death State"};

class ReadyState final : public AIPlayerState {
public:
    void OnEnter() override { LogDiagnostic(kReadyLog.enter); }
    void OnExit() override { LogDiagnostic(kReadyLog.exit); }
    void OnUpdate() override {}
};

class RopeState final : public AIPlayerState {
public:
    // Swing angle within which the release point counts as reached (radians).
    static constexpr float AngleTolerance = 0.05f;

    int nextCycle = 0;
    float nextAngle = 0;
    float nextVelocity = 0;

    // Where the swing is at one step, as the release rule reads it.
    struct SwingSample {
        // From straight below the anchor (radians).
        float angle = 0;
        bool isClockwise = false;
        bool aheadOfAnchor = false;
        bool movingForward = false;
        int cycleNumber = 0;
        float squaredSpeed = 0;
    };

    // Whether an opponent lets go now. Only while the swing carries it forward: ahead of the anchor
    // (a swing that loops over the top turns forward on the far side too) and moving forward (the
    // chain can whip the body up and back while it still turns forward). Letting go otherwise
    // throws it backward.
    static bool ReachedRelease(const ReleasePoint& point, const SwingSample& swing);

    void OnEnter() override;
    void OnExit() override { LogDiagnostic(kRopeLog.exit); }
    void OnUpdate() override;

private:
    void ChooseNextRelease();
};

class LaunchState final : public AIPlayerState {
public:
    void OnEnter() override { LogDiagnostic(kLaunchLog.enter); }
    void OnExit() override { LogDiagnostic(kLaunchLog.exit); }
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
    void OnExit() override { LogDiagnostic(kProjectileLog.exit); }
    void OnUpdate() override;
};

class SprintState final : public AIPlayerState {
public:
    void OnEnter() override { LogDiagnostic(kSprintLog.enter); }
    void OnExit() override { LogDiagnostic(kSprintLog.exit); }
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
    void OnEnter() override { LogDiagnostic(kDeathLog.enter); }
    void OnExit() override { LogDiagnostic(kDeathLog.exit); }
    void OnUpdate() override {}
};

}  // namespace vs
