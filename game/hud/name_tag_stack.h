#pragma once
// Once every name tag has placed itself (over its runner's head, or at the screen's edge as an
// indicator of one out of view), this moves them, best place first, off everything the player
// must see: the HUD's widgets and warnings, the player's character, and the tags placed before.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/flow/frame_order.h"

namespace vs {

class GameUI;

// On the container of the name tags.
class NameTagStack : public eng::Behaviour {
public:
    int ExecutionOrder() const override { return Order(FrameOrder::NameTagStack); }
    void Start() override;
    void LateUpdate() override;

private:
    eng::Ref<GameUI> hud_;
};

}  // namespace vs
