/*
 * Records its position on waking, then each frame takes only x from the target; with no
 * GameManager, nothing counts as paused.
 */
#include "game/flow/follow_object.h"

#include "engine/core/transform.h"
#include "game/flow/game_manager.h"

namespace vs {

void FollowObject::Awake() { pos_ = transform().position(); }

void FollowObject::Update() {
    const GameManager* gm = GameManager::existing();
    const eng::Transform* t = target.get();
    if (!t || (gm && gm->isPause())) return;
    transform().SetPosition({t->position().x, pos_.y, pos_.z});
}

}  // namespace vs
