#pragma once
// Loads assets by path relative to the resources folder ("Role/Ninja", "Sprites/forest/tree"),
// like the engine the game was written for: no extension in the path, the loader of the asset
// type picks the file. Assets are cached and shared; a missing or broken asset logs one line
// naming it and yields null.
//
// Built in: TextAsset and JsonAsset (text_assets.h) and Template (template.h).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/resources/component_registry.h"
#include "engine/resources/string_hash.h"

namespace eng {

class Resources {
public:
    // roots: folders searched in order (the resources folder, then files generated at build time);
    // the environment variable VINESWING_RESOURCES, when set, is searched first.
    explicit Resources(std::vector<std::filesystem::path> roots);
    // Templates point into the component registry, so the resources stay where they were made.
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    const std::vector<std::filesystem::path>& roots() const { return roots_; }
    // The first existing file of path + one of the extensions (roots in order, then extensions in
    // order), or empty. No extensions: path itself. Unsafe paths (see IsSafePath) find nothing.
    std::filesystem::path Find(std::string_view path, std::initializer_list<std::string_view> extensions) const;

    // Paths may come from data files, so only relative paths that stay inside the roots are
    // accepted: not empty, no leading '/', no ".." component, no NUL.
    static bool IsSafePath(std::string_view path);

    // A loader turns a resource path into an asset, or null after logging why.
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(Resources&, std::string_view path)>;
    // Replaces the loader of T; paths of T that failed before are tried again on their next Load.
    template <class T>
    void RegisterLoader(Loader<T> loader) {
        SetLoader(typeid(T), [loader = std::move(loader)](Resources& r, std::string_view p) -> std::shared_ptr<void> {
            return loader(r, p);
        });
    }

    // The cached asset, else the loader's result, which is cached too: a failure is logged once
    // and later calls return null without touching the disk or allocating.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
    }
    // While a recording lives, every asset loaded (or found in the cache) is also added to sink.
    // A template records what its first instance loads and keeps it, so its sprites and clips
    // stay loaded as long as the template does, as a prefab's references would.
    class Recording {
    public:
        Recording(Resources& resources, std::vector<std::shared_ptr<const void>>& sink);
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;
        ~Recording();

    private:
        Resources& resources_;
    };

    // Drops cached assets that nothing else holds any more (failures stay remembered).
    void UnloadUnusedAssets();

    ComponentRegistry& components() { return components_; }
    const ComponentRegistry& components() const { return components_; }

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(Resources&, std::string_view)>;
    struct TypeTable {
        ErasedLoader loader;
        StringMap<std::shared_ptr<void>> assets;  // null: failed, already logged
    };

    void SetLoader(std::type_index type, ErasedLoader loader);
    std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);
    std::shared_ptr<void> LoadOrFind(std::type_index type, std::string_view path);
    std::shared_ptr<void> LoadUncached(std::type_index type, const TypeTable& table, std::string_view path);

    std::vector<std::filesystem::path> roots_;
    ComponentRegistry components_;
    std::unordered_map<std::type_index, TypeTable> types_;
    // Loads in progress, to cut a template that (through others) contains itself.
    std::vector<std::pair<std::type_index, std::string>> loading_;
    std::vector<std::vector<std::shared_ptr<const void>>*> recordings_;
};

}  // namespace eng
