/*
 * Runs one warning from its sound to its own destruction. Awake plays the sound and fetches the
 * camera and materials; StartWarning then starts a coroutine that, on each unpaused frame, places
 * the bar, scrolls the textures and adds up the time. Near the end it starts Blink alongside
 * itself.
 */
#include "game/hud/warning_bar.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/flow/game_manager.h"
#include "game/hud/hud_lerp.h"
#include "game/progress/sound_manager.h"
#include "game/swing/camera_control.h"

namespace vs {

namespace {
// Null for a missing image or one without a material; SetOffset skips those.
eng::Material* OwnMaterial(const eng::Ref<eng::Image>& image) {
    eng::Image* shown = image.get();
    return shown && shown->sharedMaterial() ? &shown->material() : nullptr;
}
void SetOffset(eng::Material* material, float x) {
    if (material) material->SetTextureOffset("_MainTex", {x, 0});
}
}  // namespace

void WarningBar::Awake() {
    cameraControl_ = scene().Part<CameraControl>();
    topLineMaterial_ = OwnMaterial(topImage);
    bottomLineMaterial_ = OwnMaterial(bottomImage);
    bandMaterial_ = OwnMaterial(background);
    if (SoundManager* sound = SoundManager::existing()) sound->PlaySound(warnSound);
}

void WarningBar::StartWarning(float height, float waitTime, float hudHeight, std::function<void()> done) {
    // The callback is moved into the coroutine's own parameter, so it outlives this call.
    StartRoutine(Warning(height, waitTime, hudHeight, std::move(done)));
}

float WarningBar::BarY(float height, float hudHeight) const {
    const CameraControl* camera = cameraControl_.get();
    const eng::RectTransform* rect = trans.get();
    // Also keeps the division below from a view height of zero.
    if (!camera || !rect || camera->viewHeigth() <= 0) return 0;
    const float y = HudLerp(0, hudHeight, (height - camera->viewBottom()) / camera->viewHeigth());
    // A bullet skimming the ground or the top of the view is announced in full view, clear of
    // the meters and buttons.
    const float half = rect->rect().height / 2;
    const float lowest = bottomClearance + half;
    // With a HUD 720 high, clearances of 100 and a bar 80 high, y stays within 140 to 580. The
    // inner max keeps the upper bound from falling below the lower, which std::clamp requires;
    // when the space is too small, the bottom clearance wins.
    return std::clamp(y, lowest, std::max(lowest, hudHeight - topClearance - half));
}

eng::Routine WarningBar::Warning(float height, float waitTime, float hudHeight, std::function<void()> done) {
    bool blinked = false;
    for (float time = 0; time < waitTime;) {
        const GameManager* gm = GameManager::existing();
        if (gm && gm->isPause()) {
            // Skips the time step, so a pause uses up none of the wait.
            co_await eng::NextFrame{};
            continue;
        }
        // The lead is 0.1 * 2 * 2 = 0.4 s; a shorter wait blinks from its first frame. The flag
        // keeps later frames from starting another blink.
        if (waitTime - time <= kBlinkLead && !blinked) {
            blinked = true;
            StartRoutine(Blink());
        }
        if (eng::RectTransform* rect = trans.get()) rect->SetAnchoredPosition({0, BarY(height, hudHeight)});
        Scroll(time);
        time += scene().time().deltaTime();
        co_await eng::NextFrame{};
    }
    // Called before the object is destroyed, and only once the whole wait has passed.
    if (done) done();
    scene().Destroy(&gameObject());
}

// Hidden at 0 s, shown at 0.1, hidden at 0.2, shown at 0.3 and hidden at 0.4, which fills the lead
// and leaves the bar hidden.
eng::Routine WarningBar::Blink() {
    SetShown(false);
    for (int i = 0; i < kBlinkCount; ++i) {
        co_await eng::Seconds{kBlinkInterval};
        SetShown(true);
        co_await eng::Seconds{kBlinkInterval};
        SetShown(false);
    }
}

// Offsets come from the total time, not from steps: at 0.5 s the lines stand at -2.5 and the band
// at 1.25.
void WarningBar::Scroll(float time) {
    SetOffset(topLineMaterial_, time * kLineScroll);
    SetOffset(bottomLineMaterial_, time * kLineScroll);
    SetOffset(bandMaterial_, time * kBandScroll);
}

void WarningBar::SetShown(bool shown) {
    for (eng::Image* image : {topImage.get(), background.get(), bottomImage.get(), warningImage.get()}) {
        if (image) image->SetEnabled(shown);
    }
}

}  // namespace vs
