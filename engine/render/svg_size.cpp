/*
 * Finds an SVG's size by scanning the text of its first svg tag, without an XML parser.
 * SvgUserSize gets raw values from RootAttribute and turns them into floats with ReadNumbers,
 * accepting a size only when both dimensions are above zero.
 */
#include "engine/render/svg_size.h"

#include <charconv>
#include <string>

namespace eng {

namespace {
// The value of attribute `name` inside the root <svg ...> tag.
std::optional<std::string_view> RootAttribute(std::string_view svg, std::string_view name) {
    const std::size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = svg.find('>', open);
    const std::string_view tag = svg.substr(open, close == std::string_view::npos ? close : close - open);
    // A match counts only after whitespace and before an equals sign, so a search for width passes
    // over stroke-width.
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool wordStart =
            at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
        std::size_t p = at + name.size();
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (!wordStart || p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside. An unclosed value counts as absent.
        const std::size_t end = tag.find(tag[p], p + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(p + 1, end - p - 1);
    }
    return std::nullopt;
}

// Reads numbers separated by spaces or commas, ignoring a trailing unit such as "px".
int ReadNumbers(std::string_view text, float* out, int max) {
    int count = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end && count < max) {
        while (p < end && (*p == ' ' || *p == ',' || *p == '\n' || *p == '\t' || *p == '\r')) ++p;
        if (p >= end) break;
        float value = 0;
        const auto result = std::from_chars(p, end, value);
        if (result.ec != std::errc()) break;
        out[count++] = value;
        // Parsing stops at the unit and the loop below skips it, so "10px 20px" yields 10 and 20.
        p = result.ptr;
        while (p < end && *p != ' ' && *p != ',') ++p;
    }
    return count;
}
}  // namespace

std::optional<Vec2> SvgUserSize(std::string_view svgText) {
    if (auto viewBox = RootAttribute(svgText, "viewBox")) {
        float v[4];
        // The last two numbers are the size: "0 0 24 16" gives 24 by 16. An incomplete or
        // non-positive viewBox falls through to width and height.
        if (ReadNumbers(*viewBox, v, 4) == 4 && v[2] > 0 && v[3] > 0) return Vec2{v[2], v[3]};
    }
    auto width = RootAttribute(svgText, "width");
    auto height = RootAttribute(svgText, "height");
    float w = 0, h = 0;
    if (width && height && ReadNumbers(*width, &w, 1) == 1 && ReadNumbers(*height, &h, 1) == 1 && w > 0 && h > 0) {
        return Vec2{w, h};
    }
    return std::nullopt;
}

}  // namespace eng
