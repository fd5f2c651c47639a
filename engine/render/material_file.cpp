/*
 * Builds a Material from a JSON file. LoadMaterial finds and parses the file and refuses anything
 * but an object; ParseMaterial then fills the parameters section by section through ForEachEntry,
 * with a small reader for each value type. Problems below the top level cost only the entry or
 * section concerned, so a partly wrong file still gives a usable material.
 */
#include "engine/render/material_file.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "engine/render/json_numbers.h"
#include "engine/resources/json_fields.h"
#include "engine/resources/resources.h"

namespace eng {

namespace {
// Calls read(name, value) for each entry of the object `json[section]`.
template <class Read>
void ForEachEntry(const nlohmann::json& json, const char* section, std::string_view source, Read read) {
    auto it = json.find(section);
    // Sections are optional, so a missing one is no cause for a warning.
    if (it == json.end()) return;
    if (!it->is_object()) {
        Log::Warning("material '" + std::string(source) + "': \"" + section + "\" must be an object");
        return;
    }
    for (const auto& [name, value] : it->items()) {
        // The reader returns false for a value of the wrong form; the loop warns and goes on with
        // the next entry.
        if (!read(name, value)) {
            Log::Warning("material '" + std::string(source) + "': bad value for " + section + "." + name);
        }
    }
}
}  // namespace

Material ParseMaterial(const nlohmann::json& json, Resources& resources, std::string_view source) {
    Material material;
    // Without a string here the material keeps the default shader name from its constructor.
    if (auto shader = json.find("shader"); shader != json.end() && shader->is_string()) {
        material.SetShader(shader->get<std::string>());
    }
    ForEachEntry(json, "floats", source, [&](const std::string& name, const nlohmann::json& v) {
        if (!v.is_number()) return false;
        material.SetFloat(name, v.get<float>());
        return true;
    });
    ForEachEntry(json, "vectors", source, [&](const std::string& name, const nlohmann::json& v) {
        float f[4];
        // The array length sets the required count: [4, 1, 0] and five numbers are both refused,
        // and the material is not touched.
        if (!ConvertNumbers(v, f)) return false;
        material.SetVector(name, {f[0], f[1], f[2], f[3]});
        return true;
    });
    ForEachEntry(json, "colors", source, [&](const std::string& name, const nlohmann::json& v) {
        Color color;
        if (!ConvertJson(v, color)) return false;
        material.SetColor(name, color);
        return true;
    });
    ForEachEntry(json, "textures", source, [&](const std::string& name, const nlohmann::json& v) {
        if (!v.is_string()) return false;
        auto texture = resources.Load<Texture>(v.get<std::string>());
        // On a failed load the name stays unset, so GetTexture gives null for it.
        if (texture) material.SetTexture(name, std::move(texture));
        return true;  // a missing texture was logged by its loader
    });
    return material;
}

std::shared_ptr<Material> LoadMaterial(Resources& resources, std::string_view path) {
    const std::filesystem::path file = resources.Find(path, {".json"});
    if (file.empty()) {
        Log::Error("material not found: '" + std::string(path) + "' (.json)");
        return nullptr;
    }
    std::ifstream in(file);
    // With exceptions turned off, a syntax error gives a discarded value, which is not an object
    // either, so the check below catches both cases.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        Log::Error("material '" + file.string() + "' is not a JSON object");
        return nullptr;
    }
    return std::make_shared<Material>(ParseMaterial(json, resources, path));
}

}  // namespace eng
