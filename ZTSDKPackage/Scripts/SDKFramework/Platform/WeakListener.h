#pragma once
// A listener held by a stand-in ad network: the adapters that listen are components, so a call
// that arrives after its listener was destroyed goes nowhere.
#include <memory>

#include "engine/core/object.h"

namespace zt {

template <class Listener>
class WeakListener {
public:
    WeakListener() = default;
    WeakListener(Listener& listener, const eng::LifeToken& life) : listener_(&listener), alive_(life.Watch()) {}

    Listener* get() const { return alive_.expired() ? nullptr : listener_; }

private:
    Listener* listener_ = nullptr;
    std::weak_ptr<const bool> alive_;
};

}  // namespace zt
