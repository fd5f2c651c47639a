#pragma once
// A world object the character reacts to on contact. The object only says what it is; what the
// contact does to the runner is decided by the runner's contact handler (PlayerControl).
#include "engine/core/behaviour.h"

namespace vs {

enum class Contact { None, Coin, Bullet, Pepper, Pursuer, Snail };

class ContactElement : public eng::Behaviour {
public:
    virtual Contact contact() const { return Contact::None; }
};

}  // namespace vs
