#pragma once
// A weak handle to an adapter through its manager interface: adapters are components owned by
// the scene, so the facade must see one that was destroyed as absent.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace zt {

template <class Interface>
class AdapterRef {
public:
    AdapterRef() = default;
    AdapterRef(eng::Behaviour& component, Interface& adapter) : component_(component), adapter_(&adapter) {}

    Interface* get() const { return component_ ? adapter_ : nullptr; }
    Interface* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void Reset() { *this = AdapterRef(); }

private:
    eng::Ref<eng::Behaviour> component_;
    Interface* adapter_ = nullptr;
};

}  // namespace zt
