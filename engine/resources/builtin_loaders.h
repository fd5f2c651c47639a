#pragma once
// The loaders Resources registers for its own asset types: TextAsset, JsonAsset and Template.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

namespace eng {

class Resources;

void RegisterBuiltinLoaders(Resources& resources);

// The parsed "path.json", or nullopt after one log line naming the file and, for bad JSON, where
// parsing stopped. typeName names the asset type asking for it.
std::optional<nlohmann::json> LoadJsonFile(const Resources& resources, std::string_view path,
                                           std::string_view typeName);

}  // namespace eng
