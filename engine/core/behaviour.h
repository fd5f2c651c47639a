#pragma once
// Base of every component. Override only the hooks you need; a type may declare an execution
// order (lower runs first within a phase; ties run in creation order).
#include <type_traits>
#include <typeindex>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace eng {

class GameObject;
class Transform;
class Scene;
class Collider2D;
class UIComponent;

class Behaviour {
public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;
    const LifeToken& Life() const { return life_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Which engine list tracks this component (renderers, colliders, cameras, canvases...);
    // typeid(void) for none.
    virtual std::type_index TrackType() const { return typeid(void); }
    virtual int ExecutionOrder() const { return 0; }
    // The UI component this is, if any: the canvas walks ask it of every component every frame,
    // which a dynamic_cast makes costly.
    virtual UIComponent* AsUIComponent() { return nullptr; }

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Lifecycle hooks, called by the scene.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner_ = nullptr;
    LifeToken life_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyQueued_ = false;
    bool destroying_ = false;  // its destroy hooks have run; freed at the end of this destroy pass
    bool updates_ = false;
    bool lateUpdates_ = false;
    long sequence_ = 0;
};

// The per-frame passes a component type takes part in: only those whose hook it overrides.
struct UpdatePasses {
    bool update = false;
    bool lateUpdate = false;

    template <class T>
    static constexpr UpdatePasses Of() {
        using Hook = void (Behaviour::*)();
        return {!std::is_same_v<decltype(&T::Update), Hook>, !std::is_same_v<decltype(&T::LateUpdate), Hook>};
    }
};

}  // namespace eng
