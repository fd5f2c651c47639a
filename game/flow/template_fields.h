#pragma once
// The game's kinds of template field, for field tables (engine/resources/field_table.h):
// templates and sprites by resource path, lists of them, and sound items.
#include <cstddef>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

#include "engine/resources/field_table.h"
#include "game/progress/sound_item.h"

namespace eng {
class Sprite;
class Template;
class TemplateContext;
}  // namespace eng

namespace vs {

using TemplateRef = std::shared_ptr<eng::Template>;
using SpriteRef = std::shared_ptr<const eng::Sprite>;

// fields[key] names a template ("Other/Dust"); a path that does not load is reported.
bool ReadTemplate(const nlohmann::json& fields, std::string_view key, TemplateRef& out, eng::TemplateContext& context);
// fields[key] lists template paths; an entry that is not a path is reported and left out, one
// that does not load is reported and kept as null.
void ReadTemplates(const nlohmann::json& fields, std::string_view key, std::vector<TemplateRef>& out,
                   eng::TemplateContext& context);
// fields[key] names a sprite; a failed load is logged by the resources.
void ReadSprite(const nlohmann::json& fields, std::string_view key, SpriteRef& out, eng::TemplateContext& context);
// fields[key] lists sprite paths, kept in order (one per role id, say); an entry that is not a
// path, or does not load, is reported and left empty.
void ReadSpriteList(const nlohmann::json& fields, std::string_view key, std::vector<SpriteRef>& out,
                    eng::TemplateContext& context);
// fields[key] is a sound item (see SoundItemReader), reported under the template's name.
void ReadSound(const nlohmann::json& fields, std::string_view key, SoundItem& out, eng::TemplateContext& context);

}  // namespace vs

namespace eng {

template <>
struct FieldReader<vs::TemplateRef> : ReadsWith<vs::ReadTemplate> {};
template <>
struct FieldReader<std::vector<vs::TemplateRef>> : ReadsWith<vs::ReadTemplates> {};
template <>
struct FieldReader<vs::SpriteRef> : ReadsWith<vs::ReadSprite> {};
template <>
struct FieldReader<std::vector<vs::SpriteRef>> : ReadsWith<vs::ReadSpriteList> {};
template <>
struct FieldReader<vs::SoundItem> : ReadsWith<vs::ReadSound> {};

}  // namespace eng
