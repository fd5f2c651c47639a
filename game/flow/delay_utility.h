#pragma once
// Calls that run after a delay of real time: the pause flag and time scale do not hold them.
#include <functional>
#include <list>

#include "engine/core/behaviour.h"

namespace vs {

class DelayUtility : public eng::Behaviour {
public:
    struct DelayEvent {
        double time;  // due, in real seconds since start-up
        std::function<void()> delayEvent;
    };

    // The active scene's, if it has one; never creates it.
    static DelayUtility* existing();
    // Events due at the same time run in the order they were added.
    void AddListener(float delayTime, std::function<void()> delayEvent);
    void Awake() override;
    void Update() override;

private:
    std::list<DelayEvent> timer_;
};

}  // namespace vs
