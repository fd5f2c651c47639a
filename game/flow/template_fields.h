#pragma once
// Field loaders for the game's components: template and sprite references by resource path.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace eng {
class GameObject;
class Sprite;
class Template;
class TemplateContext;
}  // namespace eng

namespace vs {

// fields[key] names a template ("Other/Dust"); a path that does not load is reported.
bool ReadTemplate(const nlohmann::json& fields, std::string_view key, std::shared_ptr<eng::Template>& out,
                  eng::TemplateContext& context);
// The same for entry `index` of a JSON list.
bool ReadTemplate(const nlohmann::json& list, std::size_t index, std::shared_ptr<eng::Template>& out,
                  eng::TemplateContext& context);
// fields[key] is the path of an object of the same template, linked once the template is built.
bool ReadGameObjectRef(const nlohmann::json& fields, std::string_view key, eng::Ref<eng::GameObject>& out,
                       eng::TemplateContext& context);
// fields[key] lists sprite paths, kept in order (one per role id, say); an entry that is not a
// path, or does not load, is reported and left empty.
void ReadSpriteList(const nlohmann::json& fields, std::string_view key,
                    std::vector<std::shared_ptr<const eng::Sprite>>& out, eng::TemplateContext& context);

}  // namespace vs
