#pragma once
// Measures the wall time of every frame once the logo is gone and adds the longest to the run
// report ("maxFrameMsAfterLogo"), so a hitch after start-up shows in any headless run.
#include <cstdint>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace vs {

class FrameTimeProbe : public eng::Behaviour {
public:
    // Times from now on: call it in the frame that asks for the game scene, whose load then counts.
    void StartTiming();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Figures {
        double worstMs = 0;
        long frames = 0;
    };
    // Shared with the report's contributor, which may run after this object is gone.
    std::shared_ptr<Figures> figures_ = std::make_shared<Figures>();
    eng::EventToken reportToken_{};
    bool timing_ = false;
    bool hasPrevious_ = false;
    std::uint64_t previous_ = 0;
};

}  // namespace vs
