#pragma once
// Writes one JSON object per frame (a line) describing the run: for replays, soak tests and
// tuning. Also keeps the totals the run report adds.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/flow/frame_order.h"

namespace vs {

class GameManager;

class RunTrace : public eng::Behaviour {
public:
    ~RunTrace() override;
    // An empty path keeps the totals without writing a trace.
    void Open(const std::filesystem::path& file);

    float bestDistance() const { return bestDistance_; }
    int maxCombo() const { return maxCombo_; }
    int deaths() const { return deaths_; }
    int runs() const { return runs_; }

    int ExecutionOrder() const override { return Order(FrameOrder::RunTrace); }
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Watch();

    std::FILE* file_ = nullptr;
    eng::Ref<GameManager> watched_;
    eng::Subscription death_, start_;
    float bestDistance_ = 0;
    int maxCombo_ = 0;
    int deaths_ = 0;
    int runs_ = 0;
};

}  // namespace vs
