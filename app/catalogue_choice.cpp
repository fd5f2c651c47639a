/*
 * Looks up the ids given with --role and --rope in their parsed catalogues. Check runs Holds for
 * one option and words the error; an option that was not given passes without its catalogue being
 * loaded.
 */
#include "app/catalogue_choice.h"

#include "engine/resources/resources.h"
#include "engine/resources/text_assets.h"
#include "game/flow/catalogues.h"

namespace vs {

namespace {

template <class Config>
bool Holds(eng::Resources& resources, const char* path, Config (*parse)(const nlohmann::json&), int id) {
    const auto asset = resources.Load<eng::JsonAsset>(path);
    // The parsed catalogue is a temporary, so the item pointer is tested within this statement and
    // not kept.
    return asset && parse(asset->value).GetItemByID(id) != nullptr;
}

template <class Config>
bool Check(eng::Resources& resources, const char* option, const std::optional<int>& id, const char* path,
           Config (*parse)(const nlohmann::json&), std::string& error) {
    if (!id || Holds(resources, path, parse, *id)) return true;
    error = std::string("bad value for ") + option + ": no id " + std::to_string(*id) + " in " + path;
    return false;
}

}  // namespace

bool CheckCatalogueChoice(const std::vector<std::filesystem::path>& roots, const CommandLine& options,
                          std::string& error) {
    if (!options.role && !options.rope) return true;
    eng::Resources resources(roots);
    // The && stops at the first failure: with both ids bad, error names --role.
    return Check(resources, "--role", options.role, "Config/RoleConfig", ParseRoleConfig, error) &&
           Check(resources, "--rope", options.rope, "Config/RopeConfig", ParseRopeConfig, error);
}

}  // namespace vs
