#pragma once
// The game controller drives parts of the game that a scene may lack (a test scene, or a part that
// a later build step adds). Each part registers itself under one of these narrow interfaces; the
// controller skips calls to a missing one.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "game/flow/map_type.h"
#include "game/flow/match_place.h"
#include "game/flow/window_names.h"

namespace eng {
class GameObject;
}

namespace vs {

struct RopeItem;

// The in-run HUD.
class HudPort {
public:
    virtual ~HudPort() = default;
    virtual void SetDistance(float distance) = 0;
    virtual void SetSpecialThing(int count) = 0;
    virtual void SetSnail(int count) = 0;
    virtual void ShowCombo(int combo) = 0;
    virtual void DestroyWarning() = 0;
    virtual void ShowSprintButton(bool show) = 0;
    virtual void ShowFinding(bool show) = 0;
    virtual eng::Routine Countdown() = 0;
    virtual void ResetDistanceBar() = 0;
    virtual void RefreshDistanceBar() = 0;
    // Warns of a bullet at a height; calls back when the warning ends.
    virtual void ShowWarnning(float height, float seconds, std::function<void()> done) = 0;
    // Removes the name tags of a match's opponents.
    virtual void DestroyRoleInfo() = 0;
};

// The window stack, by the names of game/flow/window_names.h. Showing a name without a window
// template shows nothing and returns null.
class WindowPort {
public:
    virtual ~WindowPort() = default;
    virtual eng::GameObject* ShowUI(std::string_view name) = 0;
    virtual eng::GameObject* CloseAllAndShow(std::string_view name) = 0;
    // Whether the name has a window template: parts that stand in for a window not built yet ask.
    virtual bool HasWindow(std::string_view name) const = 0;
};

// The rope as the controller sets it up between runs.
class RopePort {
public:
    virtual ~RopePort() = default;
    virtual void SetRope(const RopeItem& item) = 0;
    // Hangs the idle rope from a point, ready for the next start.
    virtual void DisplayRope(eng::Vec2 pos) = 0;
    virtual void Break() = 0;
    // Where the rope hangs from.
    virtual eng::Vec2 hangPoint() const = 0;
};

// The main camera's moves between runs.
class CameraPort {
public:
    virtual ~CameraPort() = default;
    // Blends into following the player over the next two seconds.
    virtual void LerpMove() = 0;
    virtual void SetEffectCamera(bool isShow) = 0;
    // Glides to the pose that frames a rope hanging at ropePos; calls back on arrival.
    virtual void CameraToPlayerPos(eng::Vec2 ropePos, std::function<void()> callback) = 0;
    virtual void CameraToMenuPos(std::function<void()> callback) = 0;
};

// The character's motion model, as the controller starts, sprints and slows it.
class MotionPort {
public:
    virtual ~MotionPort() = default;
    virtual bool isSprinting() const = 0;
    virtual bool isSlowed() const = 0;
    // The push that sends the hanging character off when a run starts.
    virtual void PushOff() = 0;
    virtual void DoSprintMotion() = 0;
    virtual void DoProjectileMotion() = 0;
    virtual void StartSlow() = 0;
    virtual void StopSlow() = 0;
};

}  // namespace vs

namespace vs {

// The opponents of match mode.
class MatchPort {
public:
    virtual ~MatchPort() = default;
    // Seeks the opponents one after another, each joining the match as it comes.
    virtual eng::Routine CreateAI() = 0;
    // The opponents that joined the match, gone ones included.
    virtual std::size_t opponentCount() const = 0;
    // Removes every opponent, whole, and ends the match's list.
    virtual void DestroyOpponents() = 0;
    // The camera follows that opponent of the list, or the player for an index past its end.
    virtual void FollowWithCamera(std::size_t index) = 0;
    // Where the opponents of the list stand; one already removed is left out.
    virtual std::vector<OpponentStanding> Standings() const = 0;
};

// The world generator.
class MapPort {
public:
    virtual ~MapPort() = default;
    virtual void InitializationCreate() = 0;
    virtual void Recreate() = 0;
    virtual void DestroyBullet() = 0;
    virtual void CreateTombstone(float x) = 0;
    virtual void SetPlayer(eng::Transform* player) = 0;
    // The x of the next linkable building ahead of x, or a negative value if none is known.
    virtual float NextBuildingAfter(float x) const = 0;
};

}  // namespace vs
