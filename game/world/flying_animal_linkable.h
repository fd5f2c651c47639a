#pragma once
// A flying animal: carries a hooked swinger forward for a fixed distance, and can be hooked only
// once in its life.
#include "game/world/linkable_element.h"

namespace vs {

class FlyingAnimalLinkable : public LinkableElement {
public:
    bool isAfterLinked() const { return isAfterLinked_; }

    void OnLaunch(eng::Vec3) override {}
    void OnLink(eng::Vec3) override { isAfterLinked_ = true; }
    void OnBreak() override {}
    bool IsMoving() const override { return true; }

private:
    bool isAfterLinked_ = false;
};

}  // namespace vs
