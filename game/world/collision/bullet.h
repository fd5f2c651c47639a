#pragma once
#include "game/progress/sound_item.h"
#include "game/world/collision/collision_element.h"

namespace vs {

// A flying obstacle: hangs until the player comes within 10 units, then flies at them; knocks the
// runner back on contact.
class Bullet : public CollisionElement {
public:
    Contact contact() const override { return Contact::Bullet; }
    SoundItem sound;

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void Update() override;
};

}  // namespace vs
