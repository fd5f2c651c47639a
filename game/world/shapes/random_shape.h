#pragma once
// Base of the decorative pieces the rope cannot use (stones, stumps): shaped before their first
// frame and shaped anew whenever the game controller redraws the map.
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace vs {

class GameManager;

class RandomShape : public eng::Behaviour {
public:
    virtual void CreateShape() = 0;

    void Start() override;
    void OnDestroy() override;

private:
    eng::Ref<GameManager> gameManager_;
    eng::EventToken redrawToken_ = 0;
};

}  // namespace vs
