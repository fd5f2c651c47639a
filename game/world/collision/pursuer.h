#pragma once
// The dinosaur that chases the player: runs level with them at the segment speed, its rumble
// growing as it closes in. Its touch knocks the player back and takes away all control.
#include "engine/core/event.h"
#include "game/progress/sound_item.h"
#include "game/world/collision/collision_element.h"

namespace eng {
class AudioSource;
}

namespace vs {

class Pursuer : public CollisionElement {
public:
    Contact contact() const override { return Contact::Pursuer; }
    // The chase rumble; its volume is the loudest it gets.
    SoundItem sound;

    // Chase volume for a gap between player and pursuer, before the sound settings.
    static float ChaseVolume(float gap);

    void Awake() override;
    void Update() override;

private:
    eng::AudioSource* audioSource_ = nullptr;
    eng::Subscription start_, pause_;
};

}  // namespace vs
