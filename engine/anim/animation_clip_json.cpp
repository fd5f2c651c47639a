// Reading clip files (format in animation_clip.h).
#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/anim/animation_clip.h"
#include "engine/anim/asset_report.h"
#include "engine/resources/json_fields.h"

namespace eng {
namespace {
using nlohmann::json;

constexpr std::pair<std::string_view, KeyInterpolation> kInterpolations[] = {{"linear", KeyInterpolation::Linear},
                                                                             {"step", KeyInterpolation::Step}};

// Leaves out untouched when the field is absent or bad, so the caller's value stands as the
// default: linear for a track, the track's own setting for a key. Only a bad value is reported.
bool ReadInterpolation(const json& fields, KeyInterpolation& out, const AssetReport& report) {
    const json* value = FindField(fields, "interpolation");
    if (!value) return false;
    for (const auto& [name, interpolation] : kInterpolations) {
        // The type is tested first because get_ref throws when the value is not a string.
        if (value->is_string() && value->get_ref<const std::string&>() == name) {
            out = interpolation;
            return true;
        }
    }
    ReportBadField(report, "interpolation", "\"linear\" or \"step\"");
    return false;
}

// The property decides which JSON shape is accepted. Only a whole colour fills all four
// components; the others, "color.a" included, use x alone.
bool ConvertValue(const json& value, AnimProperty property, AnimValue& out) {
    if (property == AnimProperty::Color) {
        Color color;
        if (!ConvertJson(value, color)) return false;
        out = {color.r, color.g, color.b, color.a};
        return true;
    }
    if (property == AnimProperty::Active) {
        bool active = false;
        if (!ConvertJson(value, active)) return false;
        out.x = active ? 1.0f : 0.0f;
        return true;
    }
    return ConvertJson(value, out.x);
}

std::string_view ValueShape(AnimProperty property) {
    if (property == AnimProperty::Color) return "a colour";
    return property == AnimProperty::Active ? "true or false" : "a number";
}

// Both time and value are required, and one message covers either being missing or of the wrong
// type. A dropped key does not cost the track its other keys.
std::optional<AnimKey> ReadKey(const json& entry, AnimProperty property, KeyInterpolation interpolation,
                               const AssetReport& report) {
    AnimKey key;
    key.interpolation = interpolation;
    const json* time = FindField(entry, "time");
    const json* value = FindField(entry, "value");
    if (!time || !ConvertJson(*time, key.time) || !value || !ConvertValue(*value, property, key.value)) {
        report.Report("needs a number \"time\" and a \"value\" that is " + std::string(ValueShape(property)) +
                      "; left out");
        return std::nullopt;
    }
    ReadInterpolation(entry, key.interpolation, report);
    // Comes after the file's setting is read, so it also overrides an explicit "linear": on and
    // off have nothing in between to blend through.
    if (property == AnimProperty::Active) key.interpolation = KeyInterpolation::Step;
    return key;
}

// The path may be missing and then stays empty, which means the animator's own object. A track
// without a known property or without a single usable key is dropped.
std::optional<AnimTrack> ReadTrack(const json& entry, const AssetReport& report) {
    AnimTrack track;
    ReadField(entry, "path", track.path, report, "a slash path");
    const json* propertyName = FindField(entry, "property");
    const std::optional<AnimProperty> property = propertyName && propertyName->is_string()
                                                     ? ParseAnimProperty(propertyName->get_ref<const std::string&>())
                                                     : std::nullopt;
    if (!property) {
        report.Report(
            "\"property\" should name a property (such as \"localRotation\" or \"color.a\"); "
            "track left out");
        return std::nullopt;
    }
    track.property = *property;
    KeyInterpolation interpolation = KeyInterpolation::Linear;
    ReadInterpolation(entry, interpolation, report);

    const json* keys = FindField(entry, "keys");
    // A missing or non-array "keys" skips the loop and ends in the empty check below. The index is
    // the place in the file, so reports still point at the right key after earlier ones were
    // dropped.
    for (std::size_t i = 0; keys && keys->is_array() && i < keys->size(); ++i) {
        std::optional<AnimKey> key =
            ReadKey((*keys)[i], track.property, interpolation, report.Within("key " + std::to_string(i)));
        if (key) track.keys.push_back(*key);
    }
    // AnimTrack::Evaluate takes the first and last key without checking, so an empty track must
    // not get past here.
    if (track.keys.empty()) {
        report.Report("has no keys; left out");
        return std::nullopt;
    }
    // Evaluate searches by time and needs this order. The sort is stable, so keys with equal times
    // stay in file order and make a jump: with values 1 and 2 both at 0.5, the track blends
    // towards 1 before 0.5 and gives 2 from there on.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const AnimKey& a, const AnimKey& b) { return a.time < b.time; });
    return track;
}

}  // namespace

// Only a document that is not an object gives null. One without usable tracks still makes a clip,
// of length 0 unless the file sets one, and ClipTime then returns 0.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(const json& document, std::string name) {
    const AssetReport report("AnimationClip", name);
    if (!document.is_object()) {
        report.Report("not a JSON object");
        return nullptr;
    }
    bool loop = false;
    ReadField(document, "loop", loop, report, "true or false");

    std::vector<AnimTrack> tracks;
    float lastKey = 0;
    const json* list = FindField(document, "tracks");
    if (list && !list->is_array()) ReportBadField(report, "tracks", "an array");
    for (std::size_t i = 0; list && list->is_array() && i < list->size(); ++i) {
        std::optional<AnimTrack> track = ReadTrack((*list)[i], report.Within("track " + std::to_string(i)));
        if (!track) continue;
        // The keys are sorted by now, so the last one is the track's latest. Dropped tracks do not
        // count towards the length.
        lastKey = std::max(lastKey, track->keys.back().time);
        tracks.push_back(std::move(*track));
    }
    // A length in the file replaces the last key's time: with the last key at 0.25 and a length of
    // 0.5, the final value holds for the second half of the clip.
    float length = lastKey;
    ReadField(document, "length", length, report, "a number of seconds");
    return std::make_shared<AnimationClip>(std::move(name), length, loop, std::move(tracks));
}

}  // namespace eng
