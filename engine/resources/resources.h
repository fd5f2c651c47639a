#pragma once
// Loads assets by path relative to the resources folder ("Role/Ninja", "Sprites/forest/tree"),
// like the engine the game was written for: no extension in the path, the loader of the asset
// type picks the file. Assets are cached and shared; a missing or broken asset logs one line
// naming it and yields null.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/resources/component_registry.h"

namespace eng {

class Resources {
public:
    // roots: folders searched in order (the resources folder, then files generated at build time);
    // the environment variable VINESWING_RESOURCES, when set, is searched first.
    explicit Resources(std::vector<std::filesystem::path> roots);

    const std::vector<std::filesystem::path>& roots() const { return roots_; }
    // The first existing file of path + one of the extensions (in order), or empty.
    std::filesystem::path Find(std::string_view path, std::initializer_list<std::string_view> extensions) const;

    // A loader turns a resource path into an asset, or null after logging why.
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(Resources&, std::string_view path)>;
    template <class T>
    void RegisterLoader(Loader<T> loader) {
        loaders_[typeid(T)] = [loader = std::move(loader)](Resources& r, std::string_view p) -> std::shared_ptr<void> {
            return loader(r, p);
        };
    }

    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
    }
    // Drops cached assets that nothing else holds any more.
    void UnloadUnusedAssets();

    ComponentRegistry& components() { return components_; }

private:
    std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);

    std::vector<std::filesystem::path> roots_;
    ComponentRegistry components_;
    std::unordered_map<std::type_index, std::function<std::shared_ptr<void>(Resources&, std::string_view)>> loaders_;
    struct CacheKey {
        std::type_index type;
        std::string path;
        bool operator==(const CacheKey&) const = default;
    };
    struct CacheKeyHash {
        std::size_t operator()(const CacheKey& k) const {
            return std::hash<std::string>()(k.path) ^ (k.type.hash_code() * 31);
        }
    };
    std::unordered_map<CacheKey, std::shared_ptr<void>, CacheKeyHash> cache_;
};

}  // namespace eng
