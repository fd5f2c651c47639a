/*
 * Moves a platform and a rope in opposite directions to bring them into place or take them away,
 * and dresses the rope to match the current rope item. Awake records the resting heights that Rise
 * returns to. Show and Hide share one routine handle, so starting one motion stops the other, and
 * isRising tells each loop whether it is still wanted.
 */
#include "game/world/backgrounds/preparation_display.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "game/flow/catalogues.h"
#include "game/flow/game_manager.h"
#include "game/progress/game_save.h"

namespace vs {

namespace {
void AddLocalY(eng::Transform& t, float d) {
    t.SetLocalPosition(t.localPosition() + eng::Vec3{0, d, 0});
}
void SetLocalY(eng::Transform& t, float y) {
    const eng::Vec3 p = t.localPosition();
    t.SetLocalPosition({p.x, y, p.z});
}
}  // namespace

void PreparationDisplay::Awake() {
    trans = &transform();
    if (const eng::Transform* rope = ropeTrans.get()) ropeY = rope->localPosition().y;
    // Kept because SetRope rewrites the whole scale: x stays as recorded while y takes the item's
    // width.
    if (const eng::SpriteRenderer* sprite = ropeSprite.get()) ropeScale = sprite->transform().localScale().x;
    if (const eng::Transform* p = platform.get()) platformY = p->localPosition().y;
}

void PreparationDisplay::Start() {
    if (GameSave* save = GameSave::existing())
        ropeChanged_ = save->onCurrentRopeChanged.Listen([this](int id) { SetRope(id); });
}

void PreparationDisplay::SetRope(int ropeID) {
    const GameManager* gm = GameManager::existing();
    // Without a game manager, or with an unknown id, the rope keeps its present look.
    if (const RopeItem* item = gm ? gm->ropeConfig.GetItemByID(ropeID) : nullptr) SetRope(*item);
}

void PreparationDisplay::SetRope(const RopeItem& ropeItem) {
    eng::SpriteRenderer* sprite = ropeSprite.get();
    if (!sprite) return;
    eng::Resources* resources = scene().Service<eng::Resources>();
    if (resources && !ropeItem.material.empty()) {
        // An empty path or a failed load keeps the current material, but the width below is still
        // applied.
        if (auto material = resources->Load<eng::Material>(ropeItem.material)) sprite->SetSharedMaterial(material);
    }
    sprite->transform().SetLocalScale({ropeScale, ropeItem.width, 1});
}

eng::RoutineHandle PreparationDisplay::Show(float xPos) {
    if (!trans || !platform || !ropeTrans) return {};
    // Set before the routine starts, since Rise's loop tests it.
    isRising = true;
    trans->SetPosition({xPos, ShowHeight, 0});
    platform->gameObject().SetActive(true);
    ropeTrans->gameObject().SetActive(true);
    // Two motions at once would both move the parts. The new one carries on from wherever they are
    // now.
    StopRoutine(motion_);
    motion_ = StartRoutine(Rise());
    return motion_;
}

eng::RoutineHandle PreparationDisplay::Hide() {
    if (!platform || !ropeTrans) return {};
    isRising = false;
    StopRoutine(motion_);
    motion_ = StartRoutine(Sink());
    return motion_;
}

eng::Routine PreparationDisplay::Rise() {
    // The exact comparison ends the loop because the snap below assigns platformY itself.
    while (isRising && platform && ropeTrans && platform->localPosition().y != platformY) {
        MoveParts(scene().time().deltaTime() * speed);
        // Snaps once the platform is within 0.1 of its place or past it, or the rope is over 0.1
        // too low. With platformY at 2, a platform that reaches 1.95 is set to 2.
        if (platformY - platform->localPosition().y < 0.1f || ropeY - ropeTrans->localPosition().y > 0.1f) {
            SetLocalY(*platform, platformY);
            SetLocalY(*ropeTrans, ropeY);
        }
        co_await eng::NextFrame{};
    }
}

eng::Routine PreparationDisplay::Sink() {
    // Counts distance travelled instead of comparing heights, so the parts sink by at least
    // HideDistance from wherever they start.
    float covered = 0;
    while (covered < HideDistance && !isRising && platform && ropeTrans) {
        const float d = scene().time().deltaTime() * speed;
        MoveParts(-d);
        covered += d;
        co_await eng::NextFrame{};
    }
    // A sink cut short by isRising must leave both objects active.
    if (covered < HideDistance || !platform || !ropeTrans) co_return;
    platform->gameObject().SetActive(false);
    ropeTrans->gameObject().SetActive(false);
}

void PreparationDisplay::MoveParts(float d) const {
    // The platform rises as the rope descends; a negative d reverses both. Callers check both
    // references first.
    AddLocalY(*platform, d);
    AddLocalY(*ropeTrans, -d);
}

}  // namespace vs
