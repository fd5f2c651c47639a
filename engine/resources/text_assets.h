#pragma once
// The plain-data assets every module can load: text files and parsed JSON documents.
#include <nlohmann/json.hpp>
#include <string>

namespace eng {

// The text of "path.txt", "path.json" or "path.xml" (the first that exists).
struct TextAsset {
    std::string text;
};

// The parsed document of "path.json".
struct JsonAsset {
    nlohmann::json value;
};

}  // namespace eng
