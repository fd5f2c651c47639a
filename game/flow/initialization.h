#pragma once
// The start-up scene: loads the tuning block, fades the logo in, starts the service layer, waits,
// fades out and loads the game scene. The logo shrinks to fit whatever shape the screen has; while
// it shows, the game's assets are loaded, so that the game's first frames do not stall.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng

namespace vs {

class AssetPreloader;
class FrameTimeProbe;

class Initialization : public eng::Behaviour {
public:
    eng::Ref<eng::SpriteRenderer> logo;
    // Inactive until the logo is shown: activating it starts the service layer.
    eng::Ref<eng::GameObject> sdkBinding;

    void Awake() override;
    void Update() override;

private:
    void FitLogo();
    // An object kept across the scene load, holding a component of type T.
    template <class T>
    T& AddKeptComponent(const char* objectName);
    eng::Routine Sequence();
    eng::Routine Fade(eng::Color to);

    float designScale_ = 1;
    eng::Ref<FrameTimeProbe> frameTimes_;
    eng::Ref<AssetPreloader> preloader_;
};

}  // namespace vs
