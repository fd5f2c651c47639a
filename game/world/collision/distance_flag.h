#pragma once
// The flag at the next distance milestone: fades out when touched and shows up again at the next.
#include "engine/core/object.h"
#include "game/world/collision/collision_element.h"

namespace eng {
class SpriteRenderer;
class TextMesh;
}  // namespace eng

namespace vs {

class DistanceFlag : public CollisionElement {
public:
    eng::Ref<eng::SpriteRenderer> sr;
    // The banner's label, showing the milestone in metres.
    eng::Ref<eng::TextMesh> label;
    int currentDistanceIndex = 1;
    float fadeSpeed = 5;

    // Moves to milestone `index` (1 = the first segment boundary); a milestone past the table
    // changes nothing.
    void SetPosition(int index);
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    void SetAlpha(float alpha);
    eng::Routine FadeOut();
};

}  // namespace vs
