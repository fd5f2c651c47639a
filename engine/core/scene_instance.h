#pragma once
// The single instance of a scene-wide manager: the first one to wake claims it; asking for it
// before one exists finds one in the active scene or creates it there.
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace eng {

template <class T>
class SceneInstance {
public:
    T* get() const { return ref_.get(); }
    // Null when no scene exists.
    T* GetOrCreate(const char* objectName) {
        if (T* known = ref_.get()) return known;
        Scene* scene = Scene::Active();
        if (!scene) return nullptr;
        T* found = scene->template FindObjectOfType<T>(true);
        ref_ = found ? found : &scene->CreateObject(objectName).template AddComponent<T>();
        return ref_.get();
    }
    void Claim(T& candidate) {
        if (!ref_) ref_ = &candidate;
    }
    void Release(T& leaving) {
        if (ref_ == &leaving) ref_.Reset();
    }

private:
    Ref<T> ref_;
};

}  // namespace eng
