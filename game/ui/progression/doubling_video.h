#pragma once
// How a collect button of the achievement and mission windows pays: at once, or doubled by a
// rewarded video while its window's double switch is on. The rule that pays stays with the
// progress managers; this only decides the multiple and when to ask.
#include <functional>

#include "engine/core/routine.h"

namespace eng {
class Behaviour;
class Button;
class GameObject;
}  // namespace eng

namespace vs {

class DoublingVideo {
public:
    // (multiple): 1, or 2 after a video watched to its end.
    using Collect = std::function<void(int)>;

    // With the switch off, or no video to play, collects at once with 1. Otherwise plays a video
    // and collects when it ends: with 2 if it was watched to the end, with 1 if not. A video whose
    // card goes without an answer collects nothing, so the press may be made again. A press while
    // the owner's video plays is ignored.
    void Press(eng::Behaviour& owner, bool doubling, Collect collect);
    // A collect button's press: its sound, then Press while the button responds.
    void PressButton(eng::Behaviour& owner, const eng::Button* button, bool doubling, Collect collect);
    bool playing() const { return playing_; }

private:
    eng::Routine WatchForLoss();

    bool playing_ = false;
};

// The double switch's look: the on picture while it is on, the off one otherwise.
void ShowDoubleSwitch(eng::GameObject* on, eng::GameObject* off, bool isOn);

}  // namespace vs
