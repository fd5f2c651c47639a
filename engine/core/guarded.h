#pragma once
// A callback handed to another object runs only while its owner lives: once the owner's lifetime
// token has expired, calling it does nothing. Use it for callbacks that capture the owner.
#include <utility>

#include "engine/core/object.h"

namespace eng {

template <class Callable>
auto Guarded(const LifeToken& owner, Callable callable) {
    return [alive = owner.Watch(), callable = std::move(callable)](auto&&... args) mutable {
        if (!alive.expired()) callable(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace eng
