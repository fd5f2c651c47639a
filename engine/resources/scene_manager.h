#pragma once
// Named scenes. A scene is a builder function that creates its objects; loading one replaces
// every object not kept with Scene::DontDestroyOnLoad.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/scene.h"
#include "engine/resources/string_hash.h"

namespace eng {

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // Registering a name again replaces its builder.
    void Register(std::string name, Builder builder);
    bool HasScene(std::string_view name) const;

    // Asks for the scene to be loaded at the end of the current frame (the last request of a
    // frame wins). An unknown name logs one line and changes nothing.
    void LoadScene(std::string_view name);
    bool loadPending() const { return !pending_.empty(); }
    // Called by the runtime after Scene::EndFrame: unloads the objects not kept across loads, then
    // runs the builder inside a Scene::ConstructionScope (every object of the new scene exists
    // before any of them wakes) and raises sceneLoaded.
    void ApplyPendingLoad(Scene& scene);

    // Empty until the first load.
    const std::string& activeSceneName() const { return active_; }
    Event<const std::string&> sceneLoaded;

private:
    StringMap<Builder> builders_;
    std::string pending_;
    std::string active_;
};

}  // namespace eng
