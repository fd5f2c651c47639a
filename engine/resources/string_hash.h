#pragma once
// Lets string-keyed hash maps be searched with a string_view without building a std::string,
// so lookups on hot paths do not allocate.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

}  // namespace eng
