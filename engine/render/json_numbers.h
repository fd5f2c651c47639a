#pragma once
// Fixed-length arrays of numbers in the render module's JSON (pivots, borders, rects, vectors).
#include <nlohmann/json.hpp>
#include <span>

namespace eng {

// True, and out filled, when value is an array of exactly out.size() numbers; else out is untouched.
inline bool ConvertNumbers(const nlohmann::json& value, std::span<float> out) {
    if (!value.is_array() || value.size() != out.size()) return false;
    for (const nlohmann::json& number : value) {
        if (!number.is_number()) return false;
    }
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = value[i].get<float>();
    return true;
}

}  // namespace eng
