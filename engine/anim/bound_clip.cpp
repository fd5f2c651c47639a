/*
 * Resolves each track of a clip to an object once, at construction, so that posing only evaluates
 * tracks and writes values. For a blend, CaptureFadeStart must run before Apply gets a weight
 * below 1, since Apply mixes from the values stored there. Targets point at the clip's own tracks,
 * so the clip must outlive the binding.
 */
#include "engine/anim/bound_clip.h"

#include "engine/anim/asset_report.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace eng {
namespace {

// The flag sits on the track, which all bindings of the clip share, so a second animator with the
// same problem logs nothing.
void ReportOnce(const AnimationClip& clip, const AnimTrack& track, std::string_view problem) {
    if (track.targetProblemReported) return;
    track.targetProblemReported = true;
    AssetReport("AnimationClip", clip.name())
        .Within("track '" + track.path + "' " + std::string(AnimPropertyName(track.property)))
        .Report(std::string(problem) + "; track skipped");
}

}  // namespace

BoundClip::BoundClip(const AnimationClip& clip, Transform& root, const PropertyBindings* bindings) : clip_(&clip) {
    targets_.reserve(clip.tracks().size());
    for (const AnimTrack& track : clip.tracks()) {
        // An empty path means the animator's own object.
        Transform* object = track.path.empty() ? &root : root.Find(track.path);
        if (!object) {
            ReportOnce(clip, track, "no object at that path below '" + root.gameObject().name() + "'");
            continue;
        }
        ColorBinding color;
        if (IsColorProperty(track.property)) {
            color = bindings ? bindings->FindColor(object->gameObject()) : ColorBinding();
            // Also reached with no bindings at all, in which case only the colour tracks are lost
            // and the others still bind.
            if (!color) {
                ReportOnce(clip, track,
                           bindings ? "'" + object->gameObject().name() + "' has no colour component"
                                    : std::string("the scene provides no PropertyBindings for colours"));
                continue;
            }
        }
        targets_.push_back({&track, object, color, {}});
    }
}

// Single-valued properties use the first component only, the same layout Write expects, so a
// captured value can be blended and written back.
AnimValue BoundClip::Read(const Target& target) {
    const Transform& t = *target.transform;
    switch (target.track->property) {
        case AnimProperty::LocalPositionX:
            return {t.localPosition().x};
        case AnimProperty::LocalPositionY:
            return {t.localPosition().y};
        case AnimProperty::LocalRotation:
            return {t.localRotation()};
        case AnimProperty::LocalScaleX:
            return {t.localScale().x};
        case AnimProperty::LocalScaleY:
            return {t.localScale().y};
        case AnimProperty::ColorAlpha:
            return {target.color.Get().a};
        case AnimProperty::Color: {
            const Color c = target.color.Get();
            return {c.r, c.g, c.b, c.a};
        }
        case AnimProperty::Active:
            return {t.gameObject().activeSelf() ? 1.0f : 0.0f};
    }
    return {};
}

// Position and scale tracks drive one axis each, so the current vector is read first and the other
// axes are kept; separate X and Y tracks can then work on the same object.
void BoundClip::Write(const Target& target, const AnimValue& value) {
    Transform& t = *target.transform;
    Vec3 v;
    switch (target.track->property) {
        case AnimProperty::LocalPositionX:
            v = t.localPosition();
            t.SetLocalPosition({value.x, v.y, v.z});
            break;
        case AnimProperty::LocalPositionY:
            v = t.localPosition();
            t.SetLocalPosition({v.x, value.x, v.z});
            break;
        case AnimProperty::LocalRotation:
            t.SetLocalRotation(value.x);
            break;
        case AnimProperty::LocalScaleX:
            v = t.localScale();
            t.SetLocalScale({value.x, v.y, v.z});
            break;
        case AnimProperty::LocalScaleY:
            v = t.localScale();
            t.SetLocalScale({v.x, value.x, v.z});
            break;
        case AnimProperty::ColorAlpha: {
            // Changes alpha alone and leaves the tint as it is.
            Color c = target.color.Get();
            c.a = value.x;
            target.color.Set(c);
            break;
        }
        case AnimProperty::Color:
            target.color.Set({value.x, value.y, value.z, value.w});
            break;
        case AnimProperty::Active:
            // Turns the number back into a flag: 0.5 and above is active, matching the 1 and 0
            // that Read gives.
            t.gameObject().SetActive(value.x >= 0.5f);
            break;
    }
}

// A destroyed target (or colour component) is simply no longer animated.
bool BoundClip::Alive(const Target& target) {
    // The binding is tested for colour tracks only, because the other tracks carry an empty one.
    return target.transform && (!IsColorProperty(target.track->property) || target.color);
}

void BoundClip::CaptureFadeStart() {
    for (Target& target : targets_) {
        if (Alive(target)) target.fadeFrom = Read(target);
    }
}

void BoundClip::Apply(float clipTime, float weight) {
    for (const Target& target : targets_) {
        if (!Alive(target)) continue;
        AnimValue value = target.track->Evaluate(clipTime);
        // With a captured 2, a clip value of 6 and weight 0.25 this writes 3. Active is left out
        // because a blended flag would only flip when it crossed 0.5, partway through the fade.
        if (weight < 1 && target.track->property != AnimProperty::Active) value = Lerp(target.fadeFrom, value, weight);
        Write(target, value);
    }
}

}  // namespace eng
