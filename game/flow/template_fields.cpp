#include "game/flow/template_fields.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/resources/json_fields.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"

namespace vs {

namespace {
bool LoadTemplate(const std::string& path, std::string_view field, std::shared_ptr<eng::Template>& out,
                  eng::TemplateContext& context) {
    out = context.resources().Load<eng::Template>(path);
    if (!out) context.Report("template \"" + path + "\" of field \"" + std::string(field) + "\" did not load");
    return out != nullptr;
}
}  // namespace

bool ReadTemplate(const nlohmann::json& fields, std::string_view key, std::shared_ptr<eng::Template>& out,
                  eng::TemplateContext& context) {
    std::string path;
    return eng::ReadString(fields, key, path, context) && LoadTemplate(path, key, out, context);
}

bool ReadTemplate(const nlohmann::json& list, std::size_t index, std::shared_ptr<eng::Template>& out,
                  eng::TemplateContext& context) {
    const nlohmann::json& entry = list[index];
    if (!entry.is_string()) {
        context.Report("entry " + std::to_string(index) + " of a template list is not a path");
        return false;
    }
    return LoadTemplate(entry.get<std::string>(), "list", out, context);
}

bool ReadGameObjectRef(const nlohmann::json& fields, std::string_view key, eng::Ref<eng::GameObject>& out,
                       eng::TemplateContext& context) {
    return eng::DeferObjectLink(fields, key, context, [&out](eng::Transform& object) {
        out = &object.gameObject();
        return true;
    });
}

void ReadSpriteList(const nlohmann::json& fields, std::string_view key,
                    std::vector<std::shared_ptr<const eng::Sprite>>& out, eng::TemplateContext& context) {
    const nlohmann::json* list = eng::FindField(fields, key);
    if (!list) return;
    if (!list->is_array()) {
        eng::ReportBadField(context, key, "a list of sprite paths");
        return;
    }
    out.clear();
    for (const nlohmann::json& entry : *list) {
        std::shared_ptr<const eng::Sprite> sprite;
        if (entry.is_string()) sprite = context.resources().Load<eng::Sprite>(entry.get<std::string>());
        if (!sprite) eng::ReportBadField(context, key, "a list of sprite paths");
        out.push_back(std::move(sprite));
    }
}

}  // namespace vs
