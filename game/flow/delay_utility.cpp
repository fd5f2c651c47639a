/*
 * Keeps pending calls in a list sorted by due time, so that Update need only look at the front.
 */
#include "game/flow/delay_utility.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace vs {

DelayUtility* DelayUtility::existing() { return eng::Scene::ActivePart<DelayUtility>(); }

void DelayUtility::Awake() { scene().Claim<DelayUtility>(*this); }

void DelayUtility::AddListener(float delayTime, std::function<void()> delayEvent) {
    const double due = scene().time().realtimeSinceStartup() + delayTime;
    // Strictly later, so an equal due time goes behind those already waiting.
    auto later = std::find_if(timer_.begin(), timer_.end(), [due](const DelayEvent& e) { return e.time > due; });
    timer_.insert(later, {due, std::move(delayEvent)});
}

void DelayUtility::Update() {
    const double now = scene().time().realtimeSinceStartup();
    while (!timer_.empty() && timer_.front().time <= now) {
        // Taken out and popped before the call, because the callback may itself add listeners to
        // the list.
        auto callback = std::move(timer_.front().delayEvent);
        timer_.pop_front();
        if (callback) callback();
    }
}

}  // namespace vs
