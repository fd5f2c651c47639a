/*
 * Holds one node of the scene tree and answers typed component queries over it. AddComponent
 * builds the component and passes it to Attach, so its Awake and OnEnable may already have run
 * when the caller gets the reference. The queries use dynamic_cast, walk down through child
 * transforms or up through parents, and skip components marked as destroying. Scene is a friend
 * because it writes the destruction flags and removes components directly.
 */
#pragma once
// A scene object: name, active flag, layer, tag, a transform and its components.
// Create objects through Scene::CreateObject; destroy them through Scene::Destroy.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace eng {

class Scene;

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return scene_; }
    const LifeToken& Life() const { return life_; }
    bool isDestroying() const { return destroying_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        // The component stays at its heap address when components_ grows, so this reference
        // outlives the move.
        T& ref = *component;
        Attach(std::move(component), UpdatePasses::Of<T>());
        return ref;
    }
    // Returns the first match in the order of attachment; T may be a base class. A component
    // queued for destruction on its own is still found until its destroy hooks have run.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
        }
        return nullptr;
    }
    // Searches depth first, the object itself before its children. Unless includeInactive is set,
    // an inactive object ends the search of its whole branch.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : transform_.children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    // Appends to out without clearing it, so results of several calls can be gathered in one
    // vector.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
        }
        for (Transform* child : transform_.children()) child->gameObject().GetComponentsInChildren(out, includeInactive);
    }
    // Starts at this object itself and ignores the active state.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent()) {
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Transform;

    void Attach(std::unique_ptr<Behaviour> component, UpdatePasses passes);
    // Called after activeSelf or the parent changed: runs OnEnable/OnDisable where the effective
    // state changed.
    void OnHierarchyActiveChanged(bool wasActiveInHierarchy);
    void PropagateActive(bool active);

    Scene& scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool ComputeActiveInHierarchy() const;

    bool activeSelf_ = true;
    // Kept up to date by SetActive and SetParent, so the per-frame loops need not walk up.
    bool activeInHierarchy_ = true;
    bool destroying_ = false;  // queued for destruction
    bool tornDown_ = false;    // its destroy hooks have run; freed at the end of this destroy pass
    // Read for root objects when the scene unloads, so it has an effect only on an object without
    // a parent.
    bool persistent_ = false;
    LifeToken life_;
    Transform transform_;
    // Declared last and therefore destroyed first, while the transform and life token still exist.
    std::vector<std::unique_ptr<Behaviour>> components_;
};

}  // namespace eng
