#pragma once
// Reads a material asset (JSON, format in material.h).
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/render/material.h"

namespace eng {

class Resources;

// Loader for Resources::Load<Material>: "path.json"; null and one log line if missing or not an object.
std::shared_ptr<Material> LoadMaterial(Resources& resources, std::string_view path);
// Fills a material from parsed JSON; fields of the wrong type are logged (naming `source`) and skipped.
Material ParseMaterial(const nlohmann::json& json, Resources& resources, std::string_view source);

}  // namespace eng
