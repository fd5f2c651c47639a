/*
 * Turns taps and trigger contacts into calls on the rope, the body's physics and the game manager.
 * Update records the distance, then a tap either releases the connected rope or goes through
 * HandleTap to Launch, which gives the rope a marker parented to the target. Contacts split by
 * layer: boundaries end a sprint and lead to the ground or wall reaction, while other objects are
 * handled by their Contact value. The rope, camera and body references stay empty until Start, so
 * code using them tests them first.
 */
#include "game/swing/player_control.h"

#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/resources/instantiate.h"
#include "game/flow/body_port.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_parameter.h"
#include "game/flow/input_unified.h"
#include "game/flow/world_queries.h"
#include "game/progress/game_save.h"
#include "game/progress/sound_manager.h"
#include "game/swing/camera_control.h"
#include "game/swing/contact_element.h"
#include "game/swing/linkable_element.h"
#include "game/swing/player_physx.h"
#include "game/swing/rope.h"

namespace vs {
namespace {
constexpr float kProbeReach = 100;
}

void PlayerControl::Awake() {
    boundaryMask = BoundaryMask();
    linkableMask = LinkableMask();
    scene().Register<PlayerControl>(*this);
    if (CameraControl* camera = scene().Part<CameraControl>()) camera->player = this;
}

void PlayerControl::Start() {
    GameManager* gm = GameManager::existing();
    if (!gm) return;
    rope = scene().Part<Rope>();
    if (CameraControl* camera = scene().Part<CameraControl>()) mainCamera = camera->mainCamera();
    // PlayerPhysx registers itself in Awake, so these lookups wait for Start.
    player = scene().Part<PlayerPhysx>();
}

float PlayerControl::groundDistance() const { return GroundDistanceBelow(scene(), transform().position().xy()); }

void PlayerControl::Update() {
    GameManager* gm = GameManager::existing();
    if (!gm || !gm->isGaming() || gm->isDead() || gm->isPause() || gm->isWaiting() || gm->isTouchPursuer()) return;
    const float x = transform().position().x;
    // The distance is the furthest x reached: after 120, swinging back to 115 leaves it at 120. It
    // comes before the tap conditions so that sprinting and rope flight count too.
    if (x > gm->distance()) gm->SetDistance(x);

    const PlayerPhysx* body = player.get();
    Rope* r = rope.get();
    if (gm->IsGuideActive() || (body && body->isSprinting()) || !r || r->isLaunching) return;
    if (!InputUnified::GetMouseDown(scene()) || InputUnified::IsClickUI(scene())) return;
    // A tap while the rope is connected only lets go; hooking the next element takes another tap.
    if (r->isConnecting) {
        r->BreakAndProjectile();
        return;
    }
    HandleTap(InputUnified::MousePosition(scene()).xy());
}

void PlayerControl::HandleTap(eng::Vec2 screen) {
    const eng::Camera* camera = mainCamera.get();
    if (!camera) return;
    // The offset is clickOffset percent of the screen width, cut to whole pixels: width 1010 and
    // clickOffset 3 give 30.3, so 30.
    const float off = static_cast<float>(static_cast<int>(camera->screenSize().x * 0.01f * GameParameter::clickOffset));
    // The exact point comes first, so the shifted points matter only when the tap itself misses.
    const eng::Vec2 probes[] = {screen, {screen.x + off, screen.y}, {screen.x, screen.y - off}, {screen.x - off, screen.y}};
    for (const eng::Vec2& probe : probes) {
        const eng::Vec2 world = camera->ScreenToWorldPoint({probe, 0}).xy();
        if (const WorldHit hit = ColliderAt(scene(), world, linkableMask)) {
            // The first collider found ends the search, even when Launch refuses it.
            Launch(hit.point, &hit.collider->transform());
            return;
        }
    }
}

bool PlayerControl::Launch(eng::Vec2 worldPos, eng::Transform* target) {
    Rope* r = rope.get();
    if (!target || !r) return false;
    LinkableElement* element = GetLinkableElement(target);
    // A discarded tap leaves nothing behind: the marker would hang on its target until it dies.
    if (element && !element->AcceptsLaunch()) return false;
    eng::GameObject& marker = scene().CreateObject("TrackPoint");
    marker.transform().SetPosition({worldPos, 0});
    // As a child of the target, the marker travels along when the target moves.
    marker.transform().SetParent(target);
    if (element) element->OnLaunch({worldPos, 0});
    // The element may be null here: a target without a LinkableElement still gets a rope, just no
    // OnLaunch.
    r->Launch(element, &marker.transform(), worldPos);
    if (!soundConfig.ropeLaunch.empty()) {
        eng::Random* random = scene().Service<eng::Random>();
        const int pick = random ? random->Range(0, static_cast<int>(soundConfig.ropeLaunch.size())) : 0;
        PlaySound(soundConfig.ropeLaunch[static_cast<std::size_t>(pick)]);
    }
    return true;
}

LinkableElement* PlayerControl::GetLinkableElement(eng::Transform* trans) {
    for (eng::Transform* t = trans; t; t = t->parent()) {
        if (auto* element = t->gameObject().GetComponent<LinkableElement>()) return element;
    }
    return nullptr;
}

void PlayerControl::OnTriggerEnter2D(eng::Collider2D& other) {
    GameManager* gm = GameManager::existing();
    // The character by the main menu, or on its start rope before the run, touches nothing.
    if (!gm || !gm->isGaming() || gm->isDead() || gm->isWaiting()) return;
    // Layer n is bit n of the mask, so layer 3 tests the value 8. A boundary does not reach the
    // switch below, whatever components it has.
    if ((boundaryMask & (1 << other.gameObject().layer())) != 0) {
        ContactBoundary(other);
        return;
    }
    // Only the touched object itself is searched, not its parents as in GetLinkableElement.
    const ContactElement* element = other.gameObject().GetComponent<ContactElement>();
    switch (element ? element->contact() : Contact::None) {
        case Contact::Coin: ContactCoin(); break;
        case Contact::Bullet: ContactBullet(); break;
        case Contact::Pepper: ContactPepper(); break;
        case Contact::Pursuer: ContactPursuer(); break;
        case Contact::Snail: ContactSnail(); break;
        case Contact::None: break;
    }
}

void PlayerControl::ContactCoin() {
    if (GameSave* save = GameManager::save()) save->AddCoin(1);
}

void PlayerControl::Recoil() {
    PlayerPhysx* body = player.get();
    if (!body) return;
    // Must come before the throw, since DoProjectileMotion takes its launch speed from velocity():
    // (0.4, 0.2) becomes (-0.1, -0.05).
    body->SetVelocity(body->velocity() * -0.25f);
    Rope* r = rope.get();
    if (r && (r->isConnecting || r->isLaunching)) {
        r->BreakAndProjectile();
    } else {
        body->DoProjectileMotion();
    }
}

void PlayerControl::KnockBack() {
    PlayerPhysx* body = player.get();
    if (!body) return;
    Recoil();
    GameManager* gm = GameManager::existing();
    if (CameraControl* camera = scene().Part<CameraControl>()) camera->Shake(0.15f);
    if (gm) gm->SetCombo(0);
    body->StopSlow();
}

void PlayerControl::ContactBullet() { KnockBack(); }

void PlayerControl::ContactPepper() {
    GameManager* gm = GameManager::existing();
    const PlayerPhysx* body = player.get();
    if (gm && !(body && body->isSprinting())) gm->SetSpecialThing(gm->specialThing() + 1);
}

void PlayerControl::ContactPursuer() {
    if (PlayerPhysx* body = player.get()) body->StopSlow();
    KnockBack();
    if (GameManager* gm = GameManager::existing()) gm->SetTouchPursuer(true);
}

void PlayerControl::ContactSnail() {
    GameManager* gm = GameManager::existing();
    const PlayerPhysx* body = player.get();
    if (gm && !(body && body->isSprinting())) gm->SetSnail(gm->snail() + 1);
}

void PlayerControl::ContactBoundary(eng::Collider2D& boundary) {
    GameManager* gm = GameManager::existing();
    const PlayerPhysx* body = player.get();
    if (gm && body && body->isSprinting()) gm->PlayerSprint(false);
    if (boundary.gameObject().CompareTag("Ground")) {
        // TouchGround uses the game manager without a test of its own and relies on this one.
        if (gm && !gm->isDead()) TouchGround();
    } else if (boundary.gameObject().CompareTag("Wall")) {
        TouchWall(boundary);
    }
}

eng::Vec3 PlayerControl::LowestCorner() const {
    const eng::Collider2D* own = gameObject().GetComponent<eng::Collider2D>();
    return own ? eng::Vec3{own->bounds().x, own->bounds().y, transform().position().z} : transform().position();
}

void PlayerControl::TouchGround() {
    GameManager* gm = GameManager::existing();
    PlayerPhysx* body = player.get();
    // Read before the rope breaks and the death handling runs, so that both Death and the dust use
    // the spot of the contact.
    const eng::Vec3 p = LowestCorner();
    if (Rope* r = rope.get()) r->Break();
    if (body) {
        body->StopSlow();
        // A kinematic body has no inverse mass and Move leaves it in place, so it stays where it
        // fell.
        body->isKinematic = true;
    }
    gm->PlayerDeath();
    if (BodyPort* b = gameObject().GetComponent<BodyPort>()) b->Death(p);
    PlaySound(soundConfig.fall);
    SpawnDust({p.x, 0.2f, p.z});
}

bool PlayerControl::TouchWall(eng::Collider2D& wall) {
    PlayerPhysx* body = player.get();
    if (!body) return false;
    eng::Vec2 v = body->velocity();
    // The trigger gives no contact point, so a ray from the previous position along the last step
    // looks for it.
    const WorldHit hit = CastRay(scene(), body->prevPosition, v, kProbeReach, boundaryMask);
    const eng::Vec2 q = hit ? hit.point : body->position();
    // A hit level with the wall's lower edge reverses only the vertical part; elsewhere both parts
    // reverse. With v (0.4, 0.2) that is (0.4, -0.03) against (-0.06, -0.03).
    v = std::fabs(q.y - wall.bounds().y) < 1e-4f ? eng::Vec2{v.x, -0.15f * v.y} : v * -0.15f;
    body->SetVelocity(v);
    Rope* r = rope.get();
    const bool letGo = r && (r->isConnecting || r->isLaunching);
    if (letGo) {
        r->BreakAndProjectile();
    } else if (!body->isSprinting()) {
        // With no rope out, a sprinting body keeps its motion; any other starts a new parabola
        // from the bounced velocity.
        body->DoProjectileMotion();
    }
    SpawnDust({q, transform().position().z});
    return letGo;
}

void PlayerControl::SpawnDust(eng::Vec3 at) {
    if (dust) eng::Instantiate(scene(), *dust, nullptr, at);
}

void PlayerControl::PlaySound(const SoundItem& item) {
    if (SoundManager* sound = SoundManager::existing()) sound->PlaySound(item);
}

}  // namespace vs
