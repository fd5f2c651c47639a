#pragma once
// A walking animal: stops while hooked and carries the rope with it; removes itself far from view.
#include "engine/core/object.h"
#include "game/world/movable_linkable.h"

namespace eng {
class Animator;
}

namespace vs {

enum class LandAnimal { Mammoth = 0, Tyrannosaurus = 1, Brachiosaurus = 2 };

class LandAnimalLinkable : public MovableLinkable {
public:
    LandAnimalLinkable() : MovableLinkable(LinkableElementType::LandAnimal) {}
    LandAnimal animalType() const { return animalType_; }
    void SetAnimalType(LandAnimal type) { animalType_ = type; }
    eng::Ref<eng::Animator> animator;

    void OnLink(eng::Vec3 point, Rope& rope) override;
    void OnBreak(Rope& rope) override;
    void Update() override;

protected:
    void GetValueByType() override;

private:
    LandAnimal animalType_ = LandAnimal::Mammoth;
};

}  // namespace vs
