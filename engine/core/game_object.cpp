/*
 * Keeps a stored active-in-hierarchy state in step with the activeSelf_ flags along the parent
 * chain, and hands new components to the scene. SetActive takes the old state before flipping the
 * flag; OnHierarchyActiveChanged compares it with a fresh walk up the parents, and PropagateActive
 * carries a real change down the tree.
 */
#include "engine/core/game_object.h"

#include "engine/core/scene.h"

namespace eng {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::ComputeActiveInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    OnHierarchyActiveChanged(was);
}

void GameObject::OnHierarchyActiveChanged(bool wasActiveInHierarchy) {
    const bool now = ComputeActiveInHierarchy();
    if (now == wasActiveInHierarchy) return;
    // An object on its way out just stores the state; the scene's teardown calls OnDisable and
    // stops the routines itself.
    if (destroying_) {
        activeInHierarchy_ = now;
        return;
    }
    PropagateActive(now);
}

void GameObject::PropagateActive(bool active) {
    activeInHierarchy_ = active;
    // Indexed because a hook may add components and so reallocate the vector; the Behaviour itself
    // stays put on the heap.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Behaviour& c = *components_[i];
        if (c.destroying_) continue;
        if (active) {
            scene_.Wake(c);
        } else if (c.enableCalled_) {
            // Cleared before the hook, so a nested deactivation can't call OnDisable twice.
            c.enableCalled_ = false;
            c.StopAllRoutines();
            c.OnDisable();
        }
    }
    for (std::size_t i = 0; i < transform_.children().size(); ++i) {
        GameObject& child = transform_.children()[i]->gameObject();
        // A child switched off itself is inactive either way, so its subtree keeps its state.
        if (child.activeSelf_) child.PropagateActive(active);
    }
}

void GameObject::Attach(std::unique_ptr<Behaviour> component, UpdatePasses passes) {
    Behaviour& c = *component;
    // Owner and pass flags must be set before Enlist, which may run Awake and OnEnable at once.
    c.owner_ = this;
    c.updates_ = passes.update;
    c.lateUpdates_ = passes.lateUpdate;
    components_.push_back(std::move(component));
    scene_.Enlist(c);
}

}  // namespace eng
