#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/time.h"

namespace eng {

namespace {
Scene* g_active = nullptr;
}

Scene::Scene(const Time& time) : time_(time), routines_(time) { g_active = this; }

Scene* Scene::Active() { return g_active; }

Scene::~Scene() {
    if (g_active == this) g_active = nullptr;
    routines_.StopEverything();
    for (const auto& object : objects_) {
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

void Scene::Register(Behaviour& c) {
    c.sequence_ = ++nextSequence_;
    std::type_index track = c.TrackType();
    if (track != typeid(void)) tracked_[track].push_back(&c);
    added_.push_back(&c);
    pendingStart_.push_back(&c);
    if (constructionDepth_ > 0) {
        pendingWake_.push_back(&c);
    } else if (c.gameObject().activeInHierarchy()) {
        Wake(c);
    }
}

void Scene::Wake(Behaviour& c) {
    if (c.destroying_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    if (c.enabled_ && !c.enableCalled_ && !c.destroying_ && c.gameObject().activeInHierarchy()) {
        c.enableCalled_ = true;
        c.OnEnable();
    }
}

void Scene::WakePending() {
    std::vector<Behaviour*> pending;
    pending.swap(pendingWake_);
    for (Behaviour* c : pending) {
        if (c->gameObject().activeInHierarchy()) Wake(*c);
    }
}

void Scene::MergeAdded() {
    if (added_.empty()) return;
    for (Behaviour* c : added_) {
        auto at = std::upper_bound(behaviours_.begin(), behaviours_.end(), c, [](Behaviour* a, Behaviour* b) {
            if (!b) return false;
            return a->ExecutionOrder() < b->ExecutionOrder();
        });
        behaviours_.insert(at, c);
    }
    added_.clear();
}

void Scene::RunStart() {
    MergeAdded();
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Behaviour* c = pendingStart_[i];
        if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->Start();
    }
    std::erase_if(pendingStart_, [](Behaviour* c) { return !c || c->started_; });
}

void Scene::RunUpdate() {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* c = behaviours_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->Update();
    }
}

void Scene::RunLateUpdate() {
    MergeAdded();
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* c = behaviours_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) c->LateUpdate();
    }
}

void Scene::BroadcastFocus(bool focused) {
    MergeAdded();
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* c = behaviours_[i];
        if (c && c->isActiveAndEnabled()) c->OnApplicationFocus(focused);
    }
}

void Scene::EndFrame() { DestroyQueued(); }

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroying_) return;
    MarkDestroying(*object);
    destroyQueue_.push_back(object);
}

void Scene::MarkDestroying(GameObject& object) {
    object.destroying_ = true;
    for (Transform* child : object.transform().children()) MarkDestroying(child->gameObject());
}

void Scene::Destroy(Behaviour* component) {
    if (!component || component->destroying_ || component->owner_->destroying_) return;
    componentDestroyQueue_.push_back(component);
}

void Scene::DontDestroyOnLoad(GameObject& object) {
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
        if (object->name() == name && !object->destroying_ && object->activeInHierarchy()) return object.get();
    }
    return nullptr;
}

namespace {
void Unlist(std::vector<Behaviour*>& list, const Behaviour* c) {
    for (auto& entry : list) {
        if (entry == c) entry = nullptr;
    }
}
}  // namespace

void Scene::RunDestroyHooks(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Behaviour& c = *object.components_[i];
        if (c.enableCalled_) {
            c.enableCalled_ = false;
            c.OnDisable();
        }
        c.StopAllRoutines();
        if (c.awoken_) c.OnDestroy();
        c.destroying_ = true;
    }
    for (std::size_t i = 0; i < object.transform().children().size(); ++i) {
        RunDestroyHooks(object.transform().children()[i]->gameObject());
    }
}

void Scene::DestroyQueued() {
    // Hooks may destroy or create more objects; loop until nothing is left.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Behaviour*> components;
        components.swap(componentDestroyQueue_);
        // A component whose object goes too is handled with the object.
        std::erase_if(components, [](Behaviour* c) { return c->destroying_ || c->owner_->destroying_; });
        for (Behaviour* c : components) {
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                c->OnDisable();
            }
            c->StopAllRoutines();
            if (c->awoken_) c->OnDestroy();
            c->destroying_ = true;
        }
        std::vector<GameObject*> objects;
        objects.swap(destroyQueue_);
        for (GameObject* o : objects) RunDestroyHooks(*o);

        // Unlist every destroying component, then free them and their objects.
        auto unlistAll = [this](const Behaviour* c) {
            Unlist(behaviours_, c);
            std::erase(added_, c);
            std::erase(pendingStart_, c);
            std::erase(pendingWake_, c);
            auto it = tracked_.find(c->TrackType());
            if (it != tracked_.end()) std::erase(it->second, c);
        };
        for (Behaviour* c : components) {
            unlistAll(c);
            auto& owned = c->owner_->components_;
            std::erase_if(owned, [c](const auto& p) { return p.get() == c; });
        }
        for (const auto& object : objects_) {
            if (!object->destroying_) continue;
            for (const auto& c : object->components_) unlistAll(c.get());
        }
        // Detach the roots from surviving parents, then unlink the doomed trees so that no
        // transform touches a freed neighbour while they are freed.
        for (GameObject* o : objects) o->transform().SetParent(nullptr, false);
        for (const auto& object : objects_) {
            if (!object->destroying_) continue;
            object->transform_.parent_ = nullptr;
            object->transform_.children_.clear();
        }
        std::erase_if(objects_, [](const auto& o) { return o->destroying_; });
    }
    std::erase(behaviours_, nullptr);
}

}  // namespace eng
