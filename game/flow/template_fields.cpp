/*
 * Readers that turn JSON fields of a template into loaded resources. A single field or list that
 * is missing or has the wrong shape leaves the output as it was, so a component's default
 * survives. Once a value of the right shape is found the output is replaced, even if the load then
 * fails.
 */
#include "game/flow/template_fields.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/sprite.h"
#include "engine/resources/json_fields.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"

namespace vs {

namespace {
TemplateRef LoadTemplate(const std::string& path, std::string_view field, eng::TemplateContext& context) {
    TemplateRef loaded = context.resources().Load<eng::Template>(path);
    if (!loaded) context.Report("template \"" + path + "\" of field \"" + std::string(field) + "\" did not load");
    return loaded;
}
}  // namespace

bool ReadTemplate(const nlohmann::json& fields, std::string_view key, TemplateRef& out, eng::TemplateContext& context) {
    std::string path;
    if (!eng::ReadString(fields, key, path, context)) return false;
    // A failed load overwrites the earlier template with null, and the false result tells the
    // caller.
    out = LoadTemplate(path, key, context);
    return out != nullptr;
}

void ReadTemplates(const nlohmann::json& fields, std::string_view key, std::vector<TemplateRef>& out,
                   eng::TemplateContext& context) {
    const nlohmann::json* list = eng::FindField(fields, key);
    if (!list) return;
    if (!list->is_array()) {
        eng::ReportBadField(context, key, "a list of template paths");
        return;
    }
    // Cleared only once the field is known to be a list; an empty list therefore empties the
    // output.
    out.clear();
    for (const nlohmann::json& entry : *list) {
        std::string path;
        if (eng::ConvertJson(entry, path)) {
            // Entries that are not paths are skipped, so later ones move up: ["A", 5, "B"] gives
            // two elements, with B at index 1.
            out.push_back(LoadTemplate(path, key, context));
        } else {
            eng::ReportBadField(context, key, "a list of template paths");
        }
    }
}

void ReadSprite(const nlohmann::json& fields, std::string_view key, SpriteRef& out, eng::TemplateContext& context) {
    std::string path;
    if (eng::ReadString(fields, key, path, context)) out = context.resources().Load<eng::Sprite>(path);
}

void ReadSpriteList(const nlohmann::json& fields, std::string_view key, std::vector<SpriteRef>& out,
                    eng::TemplateContext& context) {
    const nlohmann::json* list = eng::FindField(fields, key);
    if (!list) return;
    if (!list->is_array()) {
        eng::ReportBadField(context, key, "a list of sprite paths");
        return;
    }
    out.clear();
    for (const nlohmann::json& entry : *list) {
        SpriteRef sprite;
        // The type check comes first because get<std::string> throws on an entry that is not a
        // string.
        if (entry.is_string()) sprite = context.resources().Load<eng::Sprite>(entry.get<std::string>());
        if (!sprite) eng::ReportBadField(context, key, "a list of sprite paths");
        // Pushed even when null, to keep positions: ["A", 5, "B"] gives three elements, with B
        // still at index 2.
        out.push_back(std::move(sprite));
    }
}

void ReadSound(const nlohmann::json& fields, std::string_view key, SoundItem& out, eng::TemplateContext& context) {
    SoundItemReader{context.resources(), context.templateName()}.Read(fields, key, out);
}

}  // namespace vs
