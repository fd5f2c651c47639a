#pragma once
// A clip's tracks tied to the objects below one animator.
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/property_bindings.h"
#include "engine/core/object.h"

namespace eng {

class Transform;

class BoundClip {
public:
    // Tracks whose object or colour component is missing are skipped, reported once per clip.
    BoundClip(const AnimationClip& clip, Transform& root, const PropertyBindings* bindings);

    const AnimationClip& clip() const { return *clip_; }
    // Remembers the current values of the animated properties, to blend from them.
    void CaptureFadeStart();
    // Poses the targets at a clip time; a weight below 1 blends from the captured values
    // (active flags switch at once).
    void Apply(float clipTime, float weight);

private:
    struct Target {
        const AnimTrack* track;
        Ref<Transform> transform;
        ColorBinding color;
        AnimValue fadeFrom;
    };
    static bool Alive(const Target& target);
    static AnimValue Read(const Target& target);
    static void Write(const Target& target, const AnimValue& value);

    const AnimationClip* clip_;
    std::vector<Target> targets_;
};

}  // namespace eng
