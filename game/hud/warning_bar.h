#pragma once
// One bullet warning at the right edge, at the bullet's height: it holds while the game is
// paused, blinks out over its last moments and then lets the bullet come.
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/progress/sound_item.h"

namespace eng {
class Image;
class Material;
class RectTransform;
}  // namespace eng

namespace vs {

class CameraControl;

class WarningBar : public eng::Behaviour {
public:
    static constexpr int kBlinkCount = 2;
    static constexpr float kBlinkInterval = 0.1f;
    // The blink starts once this little of the wait is left.
    static constexpr float kBlinkLead = kBlinkInterval * kBlinkCount * 2;
    // Texture offsets per second: the lines run one way, the band behind the sign the other.
    static constexpr float kLineScroll = -5;
    static constexpr float kBandScroll = 2.5f;

    eng::Ref<eng::RectTransform> trans;
    eng::Ref<eng::Image> topImage;
    eng::Ref<eng::Image> bottomImage;
    eng::Ref<eng::Image> warningImage;
    eng::Ref<eng::Image> background;
    SoundItem warnSound;
    // Canvas units of the HUD's top and bottom rows that the warning keeps clear of.
    float topClearance = 0;
    float bottomClearance = 0;

    // Warns of a bullet at a world height for waitTime seconds of unpaused play, on a HUD
    // hudHeight high; then calls done and goes.
    void StartWarning(float height, float waitTime, float hudHeight, std::function<void()> done);

    void Awake() override;

private:
    eng::Routine Warning(float height, float waitTime, float hudHeight, std::function<void()> done);
    eng::Routine Blink();
    void SetShown(bool shown);
    void Scroll(float time);
    // The bar's y on the HUD for a world height: the camera's view spans the HUD's height.
    float BarY(float height, float hudHeight) const;

    eng::Ref<CameraControl> cameraControl_;
    // The images' own copies, taken once so that scrolling them allocates nothing.
    eng::Material* topLineMaterial_ = nullptr;
    eng::Material* bottomLineMaterial_ = nullptr;
    eng::Material* bandMaterial_ = nullptr;
};

}  // namespace vs
