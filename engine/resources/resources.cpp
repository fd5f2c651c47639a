/*
 * Finds, loads and caches assets for the typed Load calls of the header. A request goes through
 * LoadErased to the cache in LoadOrFind, and on a miss through LoadUncached to the loader
 * registered for the type. Loaders may call Load again for assets they contain, so loading_ and
 * recordings_ work as stacks that nested calls push to and pop from. Failures are cached as null
 * until a new loader is set for the type.
 */
#include "engine/resources/resources.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <span>

#include "engine/core/log.h"
#include "engine/resources/builtin_loaders.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

std::vector<fs::path> WithEnvironmentRoot(std::vector<fs::path> roots) {
    // Unset and empty both mean no override. Otherwise the folder goes to the front, so its files
    // win over the same paths in the other roots.
    if (const char* overrideRoot = std::getenv("VINESWING_RESOURCES"); overrideRoot && *overrideRoot) {
        roots.insert(roots.begin(), overrideRoot);
    }
    return roots;
}

// "eng::Template" rather than the mangled name, for log lines.
std::string TypeName(std::type_index type) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, so it must be released with free, not delete.
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                         &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(type.name());
}

}  // namespace

Resources::Resources(std::vector<fs::path> roots) : roots_(WithEnvironmentRoot(std::move(roots))) {
    RegisterBuiltinLoaders(*this);
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
    // Compares whole components: "a/../b" is refused at its second one, while "a..b" passes.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        if (path.substr(start, slash - start) == "..") return false;
        start = slash + 1;
    }
    return true;
}

fs::path Resources::Find(std::string_view path, std::initializer_list<std::string_view> extensions) const {
    if (!IsSafePath(path)) return {};
    static constexpr std::string_view kExactPath[] = {""};
    const std::span<const std::string_view> suffixes =
        extensions.size() > 0 ? std::span(extensions.begin(), extensions.size()) : std::span(kExactPath);
    std::error_code ignored;
    for (const fs::path& root : roots_) {
        for (std::string_view suffix : suffixes) {
            fs::path candidate = root / path;
            // += appends without a separator and keeps dots in the name: "v1.2" with ".json" gives
            // "v1.2.json", where replace_extension would give "v1.json".
            candidate += suffix;
            // The error_code overload makes a root that cannot be examined count as no match
            // instead of throwing.
            if (fs::is_regular_file(candidate, ignored)) return candidate;
        }
    }
    return {};
}

void Resources::SetLoader(std::type_index type, ErasedLoader loader) {
    TypeTable& table = types_[type];
    table.loader = std::move(loader);
    // Only failures are forgotten; assets the previous loader made stay cached.
    std::erase_if(table.assets, [](const auto& entry) { return !entry.second; });
}

Resources::Recording::Recording(Resources& resources, std::vector<std::shared_ptr<const void>>& sink)
    : resources_(resources) {
    resources_.recordings_.push_back(&sink);
}

// Removes the last sink, whichever it is, so recordings must end in the reverse order of their
// start. A sink must outlive its recording.
Resources::Recording::~Recording() { resources_.recordings_.pop_back(); }

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path) {
    std::shared_ptr<void> asset = LoadOrFind(type, path);
    if (asset) {
        // Every active sink gets the asset, so an outer recording also holds what is loaded during
        // an inner one.
        for (auto* sink : recordings_) sink->push_back(asset);
    }
    return asset;
}

std::shared_ptr<void> Resources::LoadOrFind(std::type_index type, std::string_view path) {
    TypeTable& table = types_[type];
    if (auto cached = table.assets.find(path); cached != table.assets.end()) return cached->second;
    const auto key = std::make_pair(type, std::string(path));
    // If A contains B and B contains A, loading_ holds A and B when A is asked for again. The type
    // is part of the key, so a Template and a JsonAsset may share a path.
    if (std::find(loading_.begin(), loading_.end(), key) != loading_.end()) {
        // Not cached: the outer load of the same asset stores its own result.
        Log::Error("Resources: " + TypeName(type) + " '" + key.second + "' contains itself");
        return nullptr;
    }
    loading_.push_back(key);
    // A std::exception from the loader comes back as null, so the pop below still runs and the
    // failure is cached.
    std::shared_ptr<void> asset = LoadUncached(type, table, path);
    loading_.pop_back();
    // Elements of node-based maps stay put while the loader loads other assets.
    table.assets.insert_or_assign(key.second, asset);
    return asset;
}

std::shared_ptr<void> Resources::LoadUncached(std::type_index type, const TypeTable& table, std::string_view path) {
    if (!IsSafePath(path)) {
        Log::Error("Resources: refused " + TypeName(type) + " path '" + std::string(path) +
                   "' (it must be relative, without '..')");
        return nullptr;
    }
    if (!table.loader) {
        Log::Error("Resources: no loader for " + TypeName(type) + " (asked for '" + std::string(path) + "')");
        return nullptr;
    }
    try {
        return table.loader(*this, path);
    } catch (const std::exception& error) {
        Log::Error("Resources: loading " + TypeName(type) + " '" + std::string(path) + "' failed: " + error.what());
        return nullptr;
    }
}

void Resources::UnloadUnusedAssets() {
    // Freeing one asset can release the last hold on another (a template on its nested ones).
    for (bool freed = true; freed;) {
        freed = false;
        for (auto& [type, table] : types_) {
            // A count of 1 means only the cache holds the asset; a remembered failure counts 0 and
            // stays. With a template holding a sprite, the sprite counts 2 until the template
            // goes, so it may need another pass.
            freed |= std::erase_if(table.assets, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0;
        }
    }
}

}  // namespace eng
