#pragma once
// Lazily created single instance of a behaviour, kept across scene loads. T names its object
// with a static TypeName().
#include <mutex>

#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace vs {

template <class T>
class Singleton {
public:
    // Null only when no scene exists.
    static T* Instance() {
        if (T* known = instance_.get()) return known;
        std::lock_guard lock(mutex_);
        if (T* known = instance_.get()) return known;
        eng::Scene* scene = eng::Scene::Active();
        if (!scene) return nullptr;
        T* found = scene->FindObjectOfType<T>(true);
        if (!found) found = &scene->CreateObject(T::TypeName()).template AddComponent<T>();
        scene->DontDestroyOnLoad(found->gameObject());
        instance_ = found;
        return found;
    }

private:
    static inline std::mutex mutex_;
    static inline eng::Ref<T> instance_;
};

}  // namespace vs
