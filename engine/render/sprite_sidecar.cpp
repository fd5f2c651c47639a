/*
 * Loads the optional JSON settings beside an image, laying each valid field over the defaults.
 * Fields are checked separately, so one bad value does not discard the others.
 */
#include "engine/render/sprite_sidecar.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/render/json_numbers.h"

namespace eng {

std::filesystem::path SidecarPath(const std::filesystem::path& image) {
    // The image's extension is dropped: art/hero.svg and art/hero.png both map to
    // art/hero.sprite.json.
    return image.parent_path() / (image.stem().string() + ".sprite.json");
}

SpriteSettings ReadSpriteSettings(const std::filesystem::path& image, bool quiet) {
    SpriteSettings settings;
    const std::filesystem::path file = SidecarPath(image);
    std::ifstream in(file);
    if (!in) return settings;
    // With exceptions turned off, malformed text gives a discarded value, which fails the
    // is_object test below.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    auto complain = [&file, quiet](std::string_view what) {
        if (!quiet) Log::Warning("sprite settings '" + file.string() + "': " + std::string(what));
    };
    if (!json.is_object()) {
        complain("not a JSON object; using defaults");
        return settings;
    }
    float v[4];
    if (json.contains("pivot")) {
        if (ConvertNumbers(json["pivot"], std::span(v, 2))) {
            settings.pivot = {v[0], v[1]};
        } else {
            complain("\"pivot\" must be [x, y]");
        }
    }
    if (json.contains("border")) {
        if (ConvertNumbers(json["border"], v)) {
            settings.border = {v[0], v[1], v[2], v[3]};
        } else {
            complain("\"border\" must be [left, bottom, right, top]");
        }
    }
    if (json.contains("pixelsPerUnit")) {
        const auto& ppu = json["pixelsPerUnit"];
        // The type is tested first because get would throw on a string. A rejected value leaves 0,
        // the image type's default.
        if (ppu.is_number() && ppu.get<float>() > 0) {
            settings.pixelsPerUnit = ppu.get<float>();
        } else {
            complain("\"pixelsPerUnit\" must be a positive number");
        }
    }
    return settings;
}

}  // namespace eng
