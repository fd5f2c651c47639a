#pragma once
// How clips reach the tint colour of components this module does not know (the renderer's
// SpriteRenderer, the UI's graphics): any component type with a public `Color color`. Whoever
// runs the scene registers those types and provides the bindings:
//     bindings.AddColor<SpriteRenderer>();
//     scene.Provide<PropertyBindings>(&bindings);
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {

// The colour of one component; reads as empty once the component is gone.
class ColorBinding {
public:
    using Access = Color& (*)(Behaviour&);
    ColorBinding() = default;
    ColorBinding(Behaviour& component, Access access) : component_(component), access_(access) {}

    explicit operator bool() const { return static_cast<bool>(component_); }
    Color Get() const { return access_(*component_); }
    void Set(Color color) const { access_(*component_) = color; }

private:
    Ref<Behaviour> component_;
    Access access_ = nullptr;
};

class PropertyBindings {
public:
    template <class T>
    void AddColor() {
        colorFinders_.push_back([](GameObject& object) {
            T* component = object.GetComponent<T>();
            if (!component) return ColorBinding();
            return ColorBinding(*component, [](Behaviour& b) -> Color& { return static_cast<T&>(b).color; });
        });
    }

    // The colour of the first component of a registered type on the object; empty when none.
    ColorBinding FindColor(GameObject& object) const {
        for (const auto find : colorFinders_) {
            if (ColorBinding binding = find(object)) return binding;
        }
        return {};
    }

private:
    std::vector<ColorBinding (*)(GameObject&)> colorFinders_;
};

}  // namespace eng
