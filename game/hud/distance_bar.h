#pragma once
// The progress bar through the current distance segment, with the player's and the pursuer's
// pins. Passing a segment's end moves on to the next one and speeds the pursuer up; past the
// last segment the bar stays on it.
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

// How far x is into segment (1-based) of the distance table: 0 at its start, 1 at its end; never
// below 0, beyond 1 past the end.
float SegmentRate(float x, int segment);
// The highest segment the table has.
int LastSegment();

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

    int segment() const { return segment_; }

    void RefreshIcon();
    void ResetDistanceBar();
    void ShowFace(int roleId);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void EnterSegment(int segment, float pursuerSpeed);
    // Pins stay on the bar even where the rate runs past its end.
    void Place(eng::RectTransform& icon, float rate, float y) const;

    eng::Subscription started_;
    int segment_ = 1;
    float barWidth_ = 0;
    float playerIconY_ = 0;
    float pursuerIconY_ = 0;
};

}  // namespace vs
