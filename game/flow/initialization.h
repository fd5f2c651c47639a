#pragma once
// The start-up scene: loads the tuning block, fades the logo in, starts the service layer, waits,
// fades out and loads the game scene.
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng

namespace vs {

class Initialization : public eng::Behaviour {
public:
    eng::Ref<eng::SpriteRenderer> logo;
    // Inactive until the logo is shown: activating it starts the service layer.
    eng::Ref<eng::GameObject> sdkBinding;

    void Awake() override;

private:
    eng::Routine Sequence();
    eng::Routine Fade(eng::Color to);
};

}  // namespace vs
