#pragma once
// One pepper slot of the sprint meter: its icon, the bar that leads on to the next slot, and the
// heat effects that grow with the charges held.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

namespace vs {

class IconPulse;

class SpecialThingItem : public eng::Behaviour {
public:
    static constexpr float kBarFillSpeed = 2;  // per second: a bar fills in half a second
    // The icon material's "_HeatForce" at the full blaze.
    static constexpr float kFullHeat = 0.076f;

    eng::Ref<eng::Image> bar;  // none on the last slot
    eng::Ref<eng::Image> icon;
    eng::Ref<IconPulse> iconAnima;
    eng::Ref<eng::GameObject> effect1;
    eng::Ref<eng::GameObject> effect2;
    eng::Ref<eng::GameObject> effect3;
    eng::Ref<eng::GameObject> lightEffect;

    void ShowIcon();
    void ShowBar();
    // Effects for the number of charges held: 0 clears them, 3 is the full blaze.
    void SetEffet(int charges);
    void Hide();

private:
    eng::Routine FillBar();
    void SetHeat(float heat);

    eng::RoutineHandle showBarCorou_;
};

}  // namespace vs
