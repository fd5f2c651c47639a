#pragma once
// Leaves fading copies of the figure below it: while openGhostTrail is set, every intervalTime
// seconds it copies the current pose of every sprite of the figure into a ghost that stays where it
// was taken, holds for lifeTime - fadeTime and fades out over fadeTime. Switching the trail off
// lets the last ghosts fade out. The ghosts come from a pool made once, so a running trail
// allocates nothing.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng

namespace vs {

class GhostTrail : public eng::Behaviour {
public:
    // Draw order of the ghosts against the figure's own sprites.
    static constexpr int SortingBehindFigure = -12;
    // Bounds of the settings a template may give.
    static constexpr float MinInterval = 1.0f / 60;
    static constexpr float MaxSeconds = 5;

    bool openGhostTrail = false;
    // The ghosts' tint; its alpha is the opacity of a fresh ghost.
    eng::Color ghostMaterial{0.55f, 0.85f, 1, 0.6f};
    float intervalTime = 0.06f;
    float lifeTime = 0.4f;
    float fadeTime = 0.3f;

    // Makes the pool of ghosts; the first frame does it if nobody did before.
    void Prepare();
    void Start() override { Prepare(); }
    void Update() override;
    void OnDestroy() override;

private:
    struct Ghost {
        eng::Ref<eng::GameObject> root;
        std::vector<eng::Ref<eng::SpriteRenderer>> pieces;  // one per sprite of the figure
        float age = 0;
        bool alive = false;
    };

    void Capture(Ghost& ghost);
    void Fade(Ghost& ghost, float seconds);
    Ghost* Oldest();

    std::vector<eng::Ref<eng::SpriteRenderer>> figure_;
    std::vector<Ghost> ghosts_;
    eng::Ref<eng::GameObject> pool_;
    float sinceCapture_ = 0;
    bool prepared_ = false;
};

}  // namespace vs
