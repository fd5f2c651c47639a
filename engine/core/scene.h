#pragma once
// The scene owns every object. It runs the lifecycle phases the engine calls each frame, keeps
// the per-type lists the engine modules read (renderers, colliders, cameras, canvases) and defers
// destruction to the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/type_slot.h"

namespace eng {

class Time;

class Scene {
public:
    explicit Scene(const Time& time);
    // The scene most recently created and still alive: the static accessors of the game's
    // scene-wide parts read its parts.
    static Scene* Active();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Deferred to the end of the frame; the object's children go with it. Null is ignored.
    void Destroy(GameObject* object);
    void Destroy(Behaviour* component);
    // Keeps a root object (and its children) when a new scene is loaded.
    void DontDestroyOnLoad(GameObject& object);
    // Destroys every object not kept across loads, at once.
    void UnloadNonPersistent();

    // First active object with that name, searching roots and then their descendants.
    GameObject* Find(std::string_view name) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& object : objects_) {
            if (object->destroying_ || (!includeInactive && !object->activeInHierarchy())) continue;
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    std::size_t objectCount() const { return objects_.size(); }
    // How many behaviours the Update and LateUpdate passes visit: those overriding the hook.
    std::size_t updatePassSize() const { return updaters_.size(); }
    std::size_t lateUpdatePassSize() const { return lateUpdaters_.size(); }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // Components whose TrackType() is typeid(T), in creation order; never null. Only grows during a
    // frame; destroyed entries leave at the end of the frame (skip those that are destroying).
    template <class T>
    class TrackedView {
    public:
        explicit TrackedView(const std::vector<Behaviour*>* list) : list_(list) {}
        std::size_t size() const { return list_ ? list_->size() : 0; }
        T* operator[](std::size_t i) const { return static_cast<T*>((*list_)[i]); }
        struct iterator {
            const TrackedView* view;
            std::size_t i;
            T* operator*() const { return (*view)[i]; }
            iterator& operator++() { ++i; return *this; }
            bool operator!=(const iterator& o) const { return i != o.i; }
        };
        // A range-for sees the entries present when it began; index with size() to see later ones.
        iterator begin() const { return {this, 0}; }
        iterator end() const { return {this, size()}; }

    private:
        const std::vector<Behaviour*>* list_;
    };
    template <class T>
    TrackedView<T> Tracked() const {
        auto it = tracked_.find(typeid(T));
        return TrackedView<T>(it == tracked_.end() ? nullptr : &it->second);
    }

    // Engine modules (physics, renderer, input, audio...) are provided by whoever runs the scene,
    // so that tests can run a scene with only the modules they need. Missing ones read as null.
    template <class T>
    void Provide(T* service) {
        services_[typeid(T)] = service;
    }
    template <class T>
    T* Service() const {
        auto it = services_.find(typeid(T));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // Scene-wide parts (managers, services), one per key type: a component lists itself, usually
    // in Awake, under its own type or an interface it implements. The entry reads as null once the
    // part's destroy hooks have run, so no part unlists itself on destroy. A lookup is an index
    // (no hashing, no search) and never creates. When another live part holds the key already:
    //   Claim leaves it there and returns false (a manager whose older twin holds it destroys
    //   itself); it returns true when `part` holds the key.
    //   Register hands the key to the newcomer (a dispatcher that wakes replaces the last).
    template <class Key, class Owner>
    bool Claim(Owner& part) {
        if (const void* held = LivePart(TypeSlot<Key>())) return held == static_cast<Key*>(&part);
        SetPart(TypeSlot<Key>(), part, static_cast<Key*>(&part));
        return true;
    }
    template <class Key, class Owner>
    void Register(Owner& part) {
        SetPart(TypeSlot<Key>(), part, static_cast<Key*>(&part));
    }
    // Unlists `part` if it holds the key, for a part that steps back while alive.
    template <class Key>
    void Release(const Behaviour& part) {
        ReleasePart(TypeSlot<Key>(), part);
    }
    template <class Key>
    Key* Part() const {
        return static_cast<Key*>(LivePart(TypeSlot<Key>()));
    }
    // The part in the active scene, or null: what a part's static accessor returns.
    template <class Key>
    static Key* ActivePart() {
        const Scene* scene = Active();
        return scene ? scene->Part<Key>() : nullptr;
    }

    RoutineScheduler& routines() { return routines_; }
    const Time& time() const { return time_; }

    // While a scope is open, new components are not woken: a template fills all its fields first.
    class ConstructionScope {
    public:
        explicit ConstructionScope(Scene& scene) : scene_(scene) { ++scene_.constructionDepth_; }
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
        ~ConstructionScope() {
            if (--scene_.constructionDepth_ == 0) scene_.WakePending();
        }

    private:
        Scene& scene_;
    };

    // Frame phases, in the order the engine calls them.
    void RunStart();
    void RunUpdate();
    void RunRoutines() { routines_.ResumeDue(); }
    void RunLateUpdate();
    void EndFrame();
    void BroadcastFocus(bool focused);

private:
    friend class GameObject;
    friend class Behaviour;

    void Enlist(Behaviour& component);
    void Wake(Behaviour& component);
    void WakePending();
    void CompactPassLists();
    void MergeAdded();
    void MergeAddedInto(std::vector<Behaviour*>& list, bool (*takes)(const Behaviour&));
    static bool RunsBefore(const Behaviour* a, const Behaviour* b);
    void DestroyQueued();
    void DestroyPass();
    void MarkDestroying(GameObject& object);
    static void RunDestroyHooks(Behaviour& component);
    void RunDestroyHooks(GameObject& object);
    void UnlistDestroyed();
    void FreeDestroyed();

    struct PartEntry {
        const Behaviour* owner = nullptr;
        void* part = nullptr;
        std::weak_ptr<const bool> life;
    };
    void* LivePart(std::size_t slot) const {
        if (slot >= parts_.size()) return nullptr;
        const PartEntry& entry = parts_[slot];
        return entry.life.expired() || entry.owner->destroying_ ? nullptr : entry.part;
    }
    void SetPart(std::size_t slot, const Behaviour& owner, void* part);
    void ReleasePart(std::size_t slot, const Behaviour& owner);

    const Time& time_;
    Scene* older_ = nullptr;  // neighbours in the list of live scenes
    Scene* newer_ = nullptr;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    // Sorted by execution order, then creation. Destruction leaves null holes, filled before the
    // next pass, so that a pass in progress never skips an entry.
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> updaters_;      // those overriding Update
    std::vector<Behaviour*> lateUpdaters_;  // those overriding LateUpdate
    bool passListsHaveHoles_ = false;
    std::vector<Behaviour*> added_;  // not yet merged into the pass lists
    std::vector<Behaviour*> pendingStart_;
    std::vector<Behaviour*> pendingWake_;
    std::unordered_map<std::type_index, std::vector<Behaviour*>> tracked_;
    std::unordered_map<std::type_index, void*> services_;
    std::vector<PartEntry> parts_;  // by TypeSlot of the key
    int constructionDepth_ = 0;
    long nextSequence_ = 0;
    // Queues, and the batch each destroy pass works through; all keep their capacity across frames.
    std::vector<GameObject*> destroyQueue_, destroyBatch_;
    std::vector<Behaviour*> componentDestroyQueue_, componentDestroyBatch_;
    std::vector<Behaviour*> mergeBatch_, mergeResult_;
    bool destroyingQueued_ = false;
};

}  // namespace eng
