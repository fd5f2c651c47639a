#pragma once
// The big icon of an achievement card: a faded picture whose coloured copy fills from the bottom
// up as the achievement progresses, and the coloured picture with its glow once it is complete.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace eng {
class GameObject;
class Image;
}  // namespace eng

namespace vs {

class AchievementDisplay : public eng::Behaviour {
public:
    // How far the fill's edge travels either side of the picture's middle ("_Range" of the
    // UI/Fill material): 1 when the picture's ink fills its whole height.
    float range = 1;
    eng::Ref<eng::GameObject> full;
    eng::Ref<eng::GameObject> notFull;
    // Drawn through a UI/Fill material of its own.
    eng::Ref<eng::Image> effect;

    // f: the share of the target reached; 1 and more is complete.
    void SetValue(float f);
};

}  // namespace vs
