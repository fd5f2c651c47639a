#pragma once
// A small bot for soak runs, demos and benchmarks. It plays through the same input path as a
// finger: it taps screen points, choosing when to let go and where to shoot from what a player
// sees. After a death it revives once, then restarts.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "game/flow/frame_order.h"

namespace eng {
class Input;
class Camera;
}  // namespace eng

namespace vs {

class GameManager;
class PlayerPhysx;
class Rope;

class AutoPlayer : public eng::Behaviour {
public:
    int ExecutionOrder() const override { return Order(FrameOrder::AutoPlayer); }
    void Update() override;

private:
    void Tap(eng::Input& input, eng::Vec2 screen);
    bool ShouldLetGo(const PlayerPhysx& body, const Rope& rope) const;
    // The screen point to shoot at, if a hookable piece ahead is in view and worth it now.
    bool PickTarget(const PlayerPhysx& body, const eng::Camera& camera, eng::Vec2& screen) const;
    void AfterDeath(GameManager& gm);

    bool pointerDown_ = false;
    float waitedAfterDeath_ = 0;
    float sinceLastTap_ = 0;
};

}  // namespace vs
