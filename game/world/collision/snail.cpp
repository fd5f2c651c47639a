/*
 * The snail starts at a random height and direction, then shuttles between two height limits while
 * the player is near. Its direction flag and its vertical mirroring change together, so the
 * picture faces the way it moves. Visibility only switches the animation; movement depends on the
 * distance to the player. A touch spawns the effect and removes the snail.
 */
#include "game/world/collision/snail.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/template.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_parameter.h"
#include "game/swing/camera_control.h"

namespace vs {

void Snail::OnTriggerEnter2D(eng::Collider2D&) {
    if (!SnailGateOpen()) return;
    if (effect) {
        // The effect is mirrored like the snail.
        const eng::Transform& t = transform();
        if (eng::GameObject* made = eng::Instantiate(scene(), *effect, nullptr, t.position(), t.rotation())) {
            made->transform().SetLocalScale(t.localScale());
        }
    }
    scene().Destroy(&gameObject());
}

void Snail::Start() {
    eng::Random* random = scene().Service<eng::Random>();
    isUp = random ? random->value() < 0.5f : true;
    // buildingHeight must be set before Start and be at least the sum of both margins, or the
    // range is reversed.
    const float top = buildingHeight - GameParameter::snailUpperHeight;
    eng::Vec3 p = transform().position();
    p.y = random ? random->Range(GameParameter::snailLowerHeight, top) : GameParameter::snailLowerHeight;
    transform().SetPosition(p);
    // The unmirrored picture stands for moving up, so a downward start needs one flip.
    if (!isUp) Turn();
    visibility_.Watch(gameObject(), animationGO.get());
    // Matches the initial isVisible of false, as Update switches the animation only on a change.
    if (eng::GameObject* animation = animationGO.get()) animation->SetActive(false);
}

void Snail::Turn() {
    eng::Vec3 s = transform().localScale();
    transform().SetLocalScale({s.x, -s.y, s.z});
}

void Snail::Update() {
    // Handled before the WorldRuns check, so the animation follows visibility even during a pause.
    if (const bool seen = visibility_.AnySeen(); seen != isVisible) {
        isVisible = seen;
        if (eng::GameObject* animation = animationGO.get()) animation->SetActive(seen);
    }
    if (!WorldRuns()) return;
    const GameManager* gm = GameManager::existing();
    const CameraControl* camera = scene().Part<CameraControl>();
    const eng::Transform* player = gm->playerTrans().get();
    if (!camera || !player) return;
    eng::Vec3 p = transform().position();
    if (camera->viewLeft() - p.x > 25) {
        scene().Destroy(&gameObject());
        return;
    }
    if (std::fabs(p.x - player->position().x) >= camera->viewWidth()) return;
    // Unscaled time ignores the time scale; pauses are kept out by WorldRuns above.
    const float step = GameParameter::snailSpeed * scene().time().unscaledDeltaTime();
    if (isUp) {
        p.y += step;
        // The limit may be overshot by up to one step. The flag is flipped at once, so the snail
        // does not turn again while it is still above the limit.
        if (p.y > buildingHeight - GameParameter::snailUpperHeight) {
            isUp = false;
            Turn();
        }
    } else {
        p.y -= step;
        if (p.y < GameParameter::snailLowerHeight) {
            isUp = true;
            Turn();
        }
    }
    transform().SetPosition(p);
}

}  // namespace vs
