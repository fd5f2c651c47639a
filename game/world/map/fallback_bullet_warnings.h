#pragma once
// Bullet warnings the map creator counts down itself when no HUD shows them. They keep the HUD's
// rules: the clock holds while the game is paused, and a cancelled warning never fires.
#include <vector>

namespace vs {

class FallbackBulletWarnings {
public:
    FallbackBulletWarnings();
    void Add(float height, float seconds);
    // Sprint start, revive and restart drop every warning with its bullet.
    void Cancel() { pending_.clear(); }
    // Advances every warning by the frame's time; returns the heights of those that ended, valid
    // until the next call.
    const std::vector<float>& Advance(float seconds);

private:
    struct Warning {
        float height;
        float remaining;
    };
    std::vector<Warning> pending_;
    std::vector<float> ended_;
};

}  // namespace vs
