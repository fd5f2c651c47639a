#pragma once
// Whether any renderer of an object (outside one excluded child) was seen by a camera in the
// last frame. The renderers are gathered once, so asking costs no allocation.
#include <vector>

namespace eng {
class GameObject;
class Renderer2D;
}  // namespace eng

namespace vs {

class VisibilityWatch {
public:
    void Watch(const eng::GameObject& object, const eng::GameObject* excluded);
    bool AnySeen() const;

private:
    std::vector<const eng::Renderer2D*> renderers_;
};

}  // namespace vs
