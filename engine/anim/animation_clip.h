#pragma once
// A keyframe clip: tracks that drive one property of one object below the animator, each a list of
// keys. A key holds until the next one (step) or blends linearly into it.
//
// Clip file ("path.json"):
//   {"length": 0.5, "loop": true,
//    "tracks": [{"path": "Body/Head", "property": "localRotation", "interpolation": "linear",
//                "keys": [{"time": 0, "value": -5}, {"time": 0.25, "value": 5, "interpolation": "step"}]}]}
// path: slash path from the animator's object ("" for the object itself); property: see
// anim_property.h; value: a number, for "color" a colour ([r, g, b, a] or "#rrggbb[aa]"), for
// "active" true/false. interpolation ("linear" or "step") is set per track and may be overridden
// per key. length defaults to the time of the last key.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/anim/anim_property.h"
#include "engine/core/math.h"

namespace eng {

enum class KeyInterpolation { Linear, Step };

// A scalar property uses x; a colour uses x, y, z, w as r, g, b, a.
using AnimValue = Vec4;

struct AnimKey {
    float time = 0;
    AnimValue value;
    KeyInterpolation interpolation = KeyInterpolation::Linear;  // towards the next key
};

struct AnimTrack {
    std::string path;
    AnimProperty property = AnimProperty::LocalPositionX;
    std::vector<AnimKey> keys;  // sorted by time, never empty
    // A missing target is reported once per clip, not once per animated instance.
    mutable bool targetProblemReported = false;

    // Before the first key: its value; after the last: the last value.
    AnimValue Evaluate(float time) const;
};

class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop, std::vector<AnimTrack> tracks)
        : name_(std::move(name)), length_(length), loop_(loop), tracks_(std::move(tracks)) {}

    // Null after one log line naming the clip when the document is not a clip; bad tracks are
    // reported and left out.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& document, std::string name);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<AnimTrack>& tracks() const { return tracks_; }
    // Where in the clip a state that has played for stateTime seconds is: wrapped when looping,
    // held at the end otherwise.
    float ClipTime(float stateTime) const;

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<AnimTrack> tracks_;
};

AnimValue Lerp(const AnimValue& a, const AnimValue& b, float t);

}  // namespace eng
