#pragma once
// A scene part as the game controller keeps it: the other parts read it as its own type, the
// controller drives it only through its port. The part assigns itself where its type is complete
// (its own Awake), which is what lets the controller's folder know nothing of the part's.
#include "engine/core/object.h"

namespace vs {

template <class Part, class Port>
class PartRef {
public:
    template <class Complete>
    PartRef& operator=(Complete* part) {
        ref_ = part;
        port_ = part;
        return *this;
    }

    Part* get() const { return ref_.get(); }
    Part* operator->() const { return get(); }
    explicit operator bool() const { return static_cast<bool>(ref_); }
    operator const eng::Ref<Part>&() const { return ref_; }
    // Null once the part is gone.
    Port* port() const { return ref_ ? port_ : nullptr; }

private:
    eng::Ref<Part> ref_;
    Port* port_ = nullptr;
};

}  // namespace vs
