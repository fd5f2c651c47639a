#pragma once
// Tells the player what went wrong with the save file, each trouble once a launch: a save that
// could not be read and where it was kept, or progress that cannot be saved. The save finds the
// troubles; this part of the window layer asks for them as the game scene starts, over the window
// it starts on, and hears of those found later.
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace vs {

class SaveNotice : public eng::Behaviour {
public:
    void Start() override;

private:
    // A frame later: over the first window, and never while the scene is going.
    eng::Routine TellNextFrame();

    eng::Subscription found_;
};

}  // namespace vs
