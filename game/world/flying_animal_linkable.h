#pragma once
// A flying animal: carries a hooked swinger forward for a fixed distance while climbing, can be
// hooked only once in its life, and only one of them exists at a time.
#include "engine/core/object.h"
#include "game/world/movable_linkable.h"

namespace vs {

enum class FlyingAnimal { Owl = 0, GreenDragon = 1, Ghost = 2 };

class FlyingAnimalLinkable : public MovableLinkable {
public:
    FlyingAnimalLinkable() : MovableLinkable(LinkableElementType::FlyingAnimal) {}
    // The one flying animal allowed to exist; kept across map rebuilds.
    static FlyingAnimalLinkable* currentFlying() { return current_.get(); }

    FlyingAnimal animalType() const { return animalType_; }
    void SetAnimalType(FlyingAnimal type) { animalType_ = type; }
    bool isAfterLinked() const { return isAfterLinked_; }
    // Once it has carried the rope, it takes no other.
    bool AcceptsLaunch() const override { return !isAfterLinked_; }
    // How far it carries a hooked swinger.
    float distance = 50;

    void OnLink(eng::Vec3 point, Rope& rope) override;
    void Start() override;
    void Update() override;

protected:
    void GetValueByType() override;

private:
    static inline eng::Ref<FlyingAnimalLinkable> current_;
    FlyingAnimal animalType_ = FlyingAnimal::Owl;
    bool isAfterLinked_ = false;
};

}  // namespace vs
