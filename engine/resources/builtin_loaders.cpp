/*
 * Turns asset paths into text, JSON and template assets. Each loader starts at ReadAssetFile,
 * which finds the file under the resource roots and reads it whole; LoadJsonFile adds the parsing,
 * and the Template loader passes the parsed value on to Template::Compile. A file that is missing,
 * unreadable or malformed is logged at the step that failed and travels up as an empty optional,
 * which the loaders turn into a null pointer.
 */
#include "engine/resources/builtin_loaders.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/resources/text_assets.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

std::string Quoted(std::string_view typeName, std::string_view path) {
    return std::string(typeName) + " '" + std::string(path) + "'";
}

std::string DescribeRoots(const Resources& resources) {
    std::string list;
    // The separator depends on what is already in the list, so the first root gets none: roots a
    // and b give "a, b".
    for (const fs::path& root : resources.roots()) list += (list.empty() ? "" : ", ") + root.string();
    return list.empty() ? "no resource folders" : list;
}

// Keeps the path beside the text, so that a later parse error can name the file actually found and
// not just the asset path.
struct AssetFile {
    fs::path file;
    std::string text;
};

std::optional<AssetFile> ReadAssetFile(const Resources& resources, std::string_view path,
                                       std::initializer_list<std::string_view> extensions, std::string_view typeName) {
    const fs::path file = resources.Find(path, extensions);
    // An empty path is how Find says that none of the extensions matched.
    if (file.empty()) {
        std::string tried;
        // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + string&&.
        for (std::string_view extension : extensions) {
            // For a text asset called notes, the message reads "no notes[.txt|.json|.xml] in"
            // followed by the roots.
            if (!tried.empty()) tried += '|';
            tried += extension;
        }
        Log::Error(Quoted(typeName, path) + " not found (no " + std::string(path) + "[" + tried + "] in " +
                   DescribeRoots(resources) + ")");
        return std::nullopt;
    }
    std::optional<std::string> text = ReadFile(file);
    // A file that was found can still fail to open or read, so this has its own message with the
    // real path.
    if (!text) {
        Log::Error(Quoted(typeName, path) + ": cannot read " + file.string());
        return std::nullopt;
    }
    return AssetFile{file, std::move(*text)};
}

// nlohmann's message without its "[json.exception.parse_error.101] " prefix.
std::string_view ParseProblem(const nlohmann::json::parse_error& error) {
    // The result is a view into the exception's own message: copy it before the catch block ends,
    // as LoadJsonFile does.
    std::string_view what = error.what();
    const std::size_t end = what.find("] ");
    return end == std::string_view::npos ? what : what.substr(end + 2);
}

}  // namespace

std::optional<nlohmann::json> LoadJsonFile(const Resources& resources, std::string_view path,
                                           std::string_view typeName) {
    std::optional<AssetFile> asset = ReadAssetFile(resources, path, {".json"}, typeName);
    if (!asset) return std::nullopt;
    try {
        return nlohmann::json::parse(asset->text);
    } catch (const nlohmann::json::parse_error& error) {
        Log::Error(Quoted(typeName, path) + ": " + asset->file.string() +
                   " is not valid JSON: " + std::string(ParseProblem(error)));
        return std::nullopt;
    }
}

void RegisterBuiltinLoaders(Resources& resources) {
    resources.RegisterLoader<TextAsset>([](Resources& r, std::string_view path) -> std::shared_ptr<TextAsset> {
        // JSON and XML files are accepted here too, but their text is handed over unparsed.
        std::optional<AssetFile> asset = ReadAssetFile(r, path, {".txt", ".json", ".xml"}, "TextAsset");
        return asset ? std::make_shared<TextAsset>(TextAsset{std::move(asset->text)}) : nullptr;
    });
    resources.RegisterLoader<JsonAsset>([](Resources& r, std::string_view path) -> std::shared_ptr<JsonAsset> {
        std::optional<nlohmann::json> json = LoadJsonFile(r, path, "JsonAsset");
        return json ? std::make_shared<JsonAsset>(JsonAsset{std::move(*json)}) : nullptr;
    });
    resources.RegisterLoader<Template>([](Resources& r, std::string_view path) -> std::shared_ptr<Template> {
        std::optional<nlohmann::json> json = LoadJsonFile(r, path, "Template");
        return json ? Template::Compile(*json, std::string(path), r) : nullptr;
    });
}

}  // namespace eng
