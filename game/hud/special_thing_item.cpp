/*
 * Switches one slot's icon, bar and heat effects on separately and clears them together. ShowIcon,
 * ShowBar and SetEffet each add their part, and Hide takes all of it back. The bar fills in a
 * coroutine whose handle is kept, so that a new ShowBar or Hide can stop it.
 */
#include "game/hud/special_thing_item.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "game/hud/icon_pulse.h"

namespace vs {
namespace {

void SetShown(eng::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void SpecialThingItem::ShowIcon() {
    if (eng::Image* image = icon.get()) image->gameObject().SetActive(true);
}

void SpecialThingItem::ShowBar() {
    // FillBar uses bar without checking it, so a slot without one must be turned away here.
    if (!bar || !gameObject().activeInHierarchy()) return;
    // Two fills running together would both raise fillAmount and finish too early.
    StopRoutine(showBarCorou_);
    showBarCorou_ = StartRoutine(FillBar());
}

// Cases 1 to 3 only add their own effect: going straight to 2 leaves effect1 off. Counts outside 0
// to 3 change nothing.
void SpecialThingItem::SetEffet(int charges) {
    switch (charges) {
        case 0:
            if (IconPulse* pulse = iconAnima.get()) pulse->SetEnabled(false);
            SetHeat(0);
            for (eng::GameObject* effect : {effect1.get(), effect2.get(), effect3.get(), lightEffect.get()}) {
                SetShown(effect, false);
            }
            break;
        case 1: SetShown(effect1.get(), true); break;
        case 2: SetShown(effect2.get(), true); break;
        case 3:
            SetShown(effect3.get(), true);
            SetShown(lightEffect.get(), true);
            if (IconPulse* pulse = iconAnima.get()) pulse->SetEnabled(true);
            SetHeat(kFullHeat);
            break;
        default: break;
    }
}

void SpecialThingItem::SetHeat(float heat) {
    eng::Image* image = icon.get();
    // Only an icon drawn through a material has heat to show.
    if (image && image->sharedMaterial()) image->material().SetFloat("_HeatForce", heat);
}

void SpecialThingItem::Hide() {
    if (eng::Image* image = icon.get()) image->gameObject().SetActive(false);
    // Stopped before the bar is reset, or the running fill would raise it again from zero.
    StopRoutine(showBarCorou_);
    if (eng::Image* image = bar.get()) {
        image->fillAmount = 0;
        image->gameObject().SetActive(false);
    }
    SetEffet(0);
}

eng::Routine SpecialThingItem::FillBar() {
    eng::Image* image = bar.get();
    image->gameObject().SetActive(true);
    image->fillAmount = 0;
    while (image->fillAmount < 1) {
        co_await eng::NextFrame{};
        // A frame of 0.25 s adds 0.5, so two such frames fill the bar; the cap makes it end at
        // exactly 1.
        image->fillAmount = std::min(1.0f, image->fillAmount + kBarFillSpeed * scene().time().deltaTime());
    }
}

}  // namespace vs
