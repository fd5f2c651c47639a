/*
 * Owns the game objects and drives their components through waking, starting, updating and
 * destruction. Enlist queues a new component, which is later merged in execution order into the
 * lists the passes walk; RunStart must come before RunUpdate, because Update skips components that
 * haven't started. Destroy merely marks and queues, and DestroyQueued runs the hooks and then
 * frees. Since that can happen in the middle of a pass, destroyed entries in the pass lists become
 * null and are removed when a later pass begins.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <iterator>

#include "engine/core/time.h"

namespace eng {

namespace {
Scene* g_newest = nullptr;
}

// Live scenes form a doubly linked list with the newest at its head, so they can be destroyed in
// any order and Active falls back to the next older one.
Scene::Scene(const Time& time) : time_(time), older_(g_newest), routines_(time) {
    if (older_) older_->newer_ = this;
    g_newest = this;
}

Scene* Scene::Active() { return g_newest; }

Scene::~Scene() {
    // Leave the live list first: no hook below reaches this scene's parts through the accessors.
    if (older_) older_->newer_ = newer_;
    if (newer_) {
        newer_->older_ = older_;
    } else {
        g_newest = older_;
    }
    // Routines end before any destroy hook runs, while the objects they may refer to still exist.
    routines_.StopEverything();
    for (const auto& object : objects_) {
        // Roots are enough: marking and teardown both descend to the children.
        if (!object->transform().parent()) Destroy(object.get());
    }
    DestroyQueued();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    if (parent) object.transform().SetParent(parent, false);
    return object;
}

void Scene::Enlist(Behaviour& c) {
    // The sequence number records attach order and breaks ties in RunsBefore.
    c.sequence_ = ++nextSequence_;
    std::type_index track = c.TrackType();
    if (track != typeid(void)) tracked_[track].push_back(&c);
    added_.push_back(&c);
    pendingStart_.push_back(&c);
    // While construction is in progress, Awake and OnEnable wait for WakePending. A component on
    // an inactive object is woken later by PropagateActive.
    if (constructionDepth_ > 0) {
        pendingWake_.push_back(&c);
    } else if (c.gameObject().activeInHierarchy()) {
        Wake(c);
    }
}

void Scene::Wake(Behaviour& c) {
    if (c.destroying_) return;
    if (!c.awoken_) {
        // Both flags are set before their hooks, so a nested Wake repeats neither. Awake runs once
        // in a component's life, OnEnable after each activation.
        c.awoken_ = true;
        c.Awake();
    }
    // Tested after Awake, which may itself have disabled the component or deactivated its object.
    if (c.enabled_ && !c.enableCalled_ && !c.destroying_ && c.gameObject().activeInHierarchy()) {
        c.enableCalled_ = true;
        c.OnEnable();
    }
}

void Scene::WakePending() {
    std::vector<Behaviour*> pending;
    // Taken into a local list, so a hook that queues further components doesn't disturb the loop.
    pending.swap(pendingWake_);
    for (Behaviour* c : pending) {
        if (c->gameObject().activeInHierarchy()) Wake(*c);
    }
}

void Scene::CompactPassLists() {
    if (!passListsHaveHoles_) return;
    std::erase(behaviours_, nullptr);
    std::erase(updaters_, nullptr);
    std::erase(lateUpdaters_, nullptr);
    passListsHaveHoles_ = false;
}

bool Scene::RunsBefore(const Behaviour* a, const Behaviour* b) {
    const int orderA = a->ExecutionOrder(), orderB = b->ExecutionOrder();
    // Lower order first, then attach order: (order 0, sequence 3), (0, 5) and (-10, 7) run as 7,
    // 3, 5.
    return orderA != orderB ? orderA < orderB : a->sequence_ < b->sequence_;
}

void Scene::MergeAdded() {
    if (added_.empty()) return;
    // The lists are merged and never sorted again, so a component's ExecutionOrder must not change
    // once it is listed.
    std::sort(added_.begin(), added_.end(), RunsBefore);
    MergeAddedInto(behaviours_, [](const Behaviour&) { return true; });
    MergeAddedInto(updaters_, [](const Behaviour& c) { return c.updates_; });
    MergeAddedInto(lateUpdaters_, [](const Behaviour& c) { return c.lateUpdates_; });
    added_.clear();
}

// One linear merge per list, whatever the number added.
void Scene::MergeAddedInto(std::vector<Behaviour*>& list, bool (*takes)(const Behaviour&)) {
    mergeBatch_.clear();
    std::copy_if(added_.begin(), added_.end(), std::back_inserter(mergeBatch_), [takes](Behaviour* c) { return takes(*c); });
    if (mergeBatch_.empty()) return;
    mergeResult_.clear();
    std::merge(list.begin(), list.end(), mergeBatch_.begin(), mergeBatch_.end(), std::back_inserter(mergeResult_),
               RunsBefore);
    // The swap leaves the old buffer in mergeResult_, where the next merge reuses its capacity.
    list.swap(mergeResult_);
}

void Scene::RunStart() {
    CompactPassLists();
    MergeAdded();
    // The size is read anew each time, so a component added by a Start hook is started in this
    // same pass if it is active.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Behaviour* c = pendingStart_[i];
        if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
    // Inactive components stay queued and are tried again next time.
    std::erase_if(pendingStart_, [](Behaviour* c) { return !c || c->started_; });
}

// Components added during Start join the passes at LateUpdate, as they always have.
void Scene::RunUpdate() {
    CompactPassLists();
    for (std::size_t i = 0; i < updaters_.size(); ++i) {
        Behaviour* c = updaters_[i];
        // Components added during Update are not in this list yet; they need a later RunStart
        // before their first Update.
        if (c && c->started_ && c->isActiveAndEnabled()) c->Update();
    }
}

void Scene::RunLateUpdate() {
    CompactPassLists();
    MergeAdded();
    for (std::size_t i = 0; i < lateUpdaters_.size(); ++i) {
        Behaviour* c = lateUpdaters_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
    }
}

void Scene::BroadcastFocus(bool focused) {
    CompactPassLists();
    MergeAdded();
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* c = behaviours_[i];
        if (c && c->isActiveAndEnabled()) c->OnApplicationFocus(focused);
    }
}

void Scene::EndFrame() { DestroyQueued(); }

void Scene::SetPart(std::size_t slot, const Behaviour& owner, void* part) {
    if (slot >= parts_.size()) parts_.resize(slot + 1);
    parts_[slot] = {&owner, part, owner.Life().Watch()};
}

void Scene::ReleasePart(std::size_t slot, const Behaviour& owner) {
    // A newer owner may have taken the slot. If A registers, then B, a late release by A changes
    // nothing.
    if (slot < parts_.size() && parts_[slot].owner == &owner) parts_[slot] = {};
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroying_) return;
    // The whole subtree is marked at once, so Find passes over it from now on, but just the root
    // is queued.
    MarkDestroying(*object);
    destroyQueue_.push_back(object);
}

void Scene::MarkDestroying(GameObject& object) {
    object.destroying_ = true;
    for (Transform* child : object.transform().children()) MarkDestroying(child->gameObject());
}

void Scene::Destroy(Behaviour* component) {
    // destroying_ is set on a component after its hooks have run; destroyQueued_ covers the time
    // before, so a second request is dropped.
    if (!component || component->destroyQueued_ || component->destroying_ || component->owner_->destroying_) return;
    component->destroyQueued_ = true;
    componentDestroyQueue_.push_back(component);
}

void Scene::DontDestroyOnLoad(GameObject& object) {
    // It must be a root, because UnloadNonPersistent looks at the persistent flag of roots and
    // destroys children with them.
    object.transform().SetParent(nullptr);
    object.persistent_ = true;
}

void Scene::UnloadNonPersistent() {
    for (const auto& object : objects_) {
        if (!object->transform().parent() && !object->persistent_) Destroy(object.get());
    }
    DestroyQueued();
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& object : objects_) {
        // With duplicate names the object created first wins.
        if (object->name() == name && !object->destroying_ && object->activeInHierarchy()) return object.get();
    }
    return nullptr;
}

void Scene::DestroyQueued() {
    // Hooks may destroy more, or unload: the running loop takes those too.
    if (destroyingQueued_) return;
    destroyingQueued_ = true;
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) DestroyPass();
    destroyingQueued_ = false;
}

void Scene::DestroyPass() {
    componentDestroyBatch_.clear();
    componentDestroyBatch_.swap(componentDestroyQueue_);
    // A component whose object goes too is torn down with the object.
    std::erase_if(componentDestroyBatch_, [](const Behaviour* c) { return c->owner_->destroying_; });
    // These hooks run before destroyQueue_ is taken, so an object they destroy still goes in this
    // pass.
    for (Behaviour* c : componentDestroyBatch_) RunDestroyHooks(*c);
    destroyBatch_.clear();
    destroyBatch_.swap(destroyQueue_);
    for (GameObject* o : destroyBatch_) RunDestroyHooks(*o);
    UnlistDestroyed();
    FreeDestroyed();
}

void Scene::RunDestroyHooks(Behaviour& c) {
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
    }
    c.StopAllRoutines();
    // A component that never woke gets no OnDestroy.
    if (c.awoken_) c.OnDestroy();
    c.destroying_ = true;
}

// Objects destroyed by these hooks wait for the next pass; only torn-down objects are freed.
void Scene::RunDestroyHooks(GameObject& object) {
    // A child queued before its parent is reached twice, once by itself and once through the
    // parent; its hooks run once.
    if (object.tornDown_) return;
    object.tornDown_ = true;
    object.destroying_ = true;
    // Components added by a hook are picked up too, as the size is read again on each step.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Behaviour& c = *object.components_[i];
        if (!c.destroying_) RunDestroyHooks(c);
    }
    for (std::size_t i = 0; i < object.transform().children().size(); ++i) {
        RunDestroyHooks(object.transform().children()[i]->gameObject());
    }
}

// One sweep per list, however many were destroyed.
void Scene::UnlistDestroyed() {
    // Whatever a torn-down object holds goes with it, even a component added after its hooks ran.
    for (const auto& object : objects_) {
        if (!object->tornDown_) continue;
        for (const auto& c : object->components_) c->destroying_ = true;
    }
    const auto destroyed = [](const Behaviour* c) { return c && c->destroying_; };
    for (auto* list : {&behaviours_, &updaters_, &lateUpdaters_, &pendingStart_}) {
        // Nulls keep the positions steady for a pass that may be walking the list by index;
        // erasing would make it skip entries.
        std::replace_if(list->begin(), list->end(), destroyed, nullptr);
    }
    passListsHaveHoles_ = true;
    std::erase_if(added_, destroyed);
    std::erase_if(pendingWake_, destroyed);
    // A hook may have queued what its own teardown then took along.
    std::erase_if(componentDestroyQueue_, destroyed);
    std::erase_if(destroyQueue_, [](const GameObject* o) { return o->tornDown_; });
    for (auto& entry : tracked_) std::erase_if(entry.second, destroyed);
}

void Scene::FreeDestroyed() {
    // Single components are freed first, while their owners, which may be in the same batch, still
    // exist.
    for (Behaviour* c : componentDestroyBatch_) {
        std::erase_if(c->owner_->components_, [c](const auto& owned) { return owned.get() == c; });
    }
    // Detach the roots from surviving parents, then unlink the doomed trees so that no
    // transform touches a freed neighbour while they are freed.
    for (GameObject* o : destroyBatch_) o->transform().SetParent(nullptr, false);
    for (const auto& object : objects_) {
        if (!object->tornDown_) continue;
        object->transform_.parent_ = nullptr;
        object->transform_.children_.clear();
    }
    // Freeing an object frees its components too, so every list that held pointers to them must
    // have been swept by now.
    std::erase_if(objects_, [](const auto& o) { return o->tornDown_; });
}

}  // namespace eng
