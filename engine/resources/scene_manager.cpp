#include "engine/resources/scene_manager.h"

#include <utility>

#include "engine/core/log.h"

namespace eng {

void SceneManager::Register(std::string name, Builder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

void SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("SceneManager: no scene named '" + std::string(name) + "'; staying in '" + active_ + "'");
        return;
    }
    pending_ = name;
}

void SceneManager::ApplyPendingLoad(Scene& scene) {
    if (pending_.empty()) return;
    // A builder may ask for the next scene; that request waits for the next frame's end.
    active_ = std::exchange(pending_, {});
    scene.UnloadNonPersistent();
    // A copy: the builder may register scenes while it runs.
    const Builder builder = builders_.find(active_)->second;
    {
        Scene::ConstructionScope scope(scene);
        builder(scene);
    }
    sceneLoaded.Raise(active_);
}

}  // namespace eng
