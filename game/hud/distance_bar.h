#pragma once
// The progress bar through the run's current distance segment (the game controller keeps which
// one), with the player's and the pursuer's pins; past the last segment the bar stays on it.
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace eng {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace eng

namespace vs {

class DistanceBar : public eng::Behaviour {
public:
    eng::Ref<eng::RectTransform> playerIcon;
    eng::Ref<eng::RectTransform> pursuerIcon;
    // The distances at the bar's two ends.
    eng::Ref<eng::Text> startText;
    eng::Ref<eng::Text> endText;
    // The face in the player's pin, and the faces by role id; each run shows the one it plays.
    eng::Ref<eng::Image> playerFace;
    std::vector<std::shared_ptr<const eng::Sprite>> faces;

    // The segment the bar shows.
    int segment() const { return segment_; }

    void RefreshIcon();
    void ResetDistanceBar();
    void ShowFace(int roleId);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowSegment(int segment);
    // Pins stay on the bar even where the rate runs past its end.
    void Place(eng::RectTransform& icon, float rate, float y) const;

    eng::Subscription started_;
    int segment_ = 0;
    float barWidth_ = 0;
    float playerIconY_ = 0;
    float pursuerIconY_ = 0;
};

}  // namespace vs
