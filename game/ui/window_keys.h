#pragma once
// The keyboard and the window's focus on the window stack. Enter presses the top window's default
// button. Esc presses its back button (the HUD's is pause); a window without one is closed when
// it stands over another, outside a run. While an ad's card shows, both keys go to the card alone:
// they press its close button once it is there, and reach no window under it. Losing focus in a
// normal run presses the HUD's pause, as a phone game sent to the background pauses.
#include "engine/core/behaviour.h"

namespace eng {
class Selectable;
}

namespace vs {

class UIBase;

class WindowKeys : public eng::Behaviour {
public:
    void Update() override;
    void OnApplicationFocus(bool focused) override;

    // Clicks the button if it is on screen and responds; false otherwise.
    static bool Press(eng::Selectable* button);

private:
    UIBase* TopWindow() const;
    void Back();
};

}  // namespace vs
