#include "game/flow/delay_utility.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace vs {

DelayUtility* DelayUtility::instance() {
    static eng::Ref<DelayUtility> instance;
    if (!instance) {
        eng::Scene* scene = eng::Scene::Active();
        if (!scene) return nullptr;
        instance = &scene->CreateObject("DelayUtility").AddComponent<DelayUtility>();
    }
    return instance.get();
}

void DelayUtility::AddListener(float delayTime, std::function<void()> delayEvent) {
    const float due = scene().time().realtimeSinceStartup() + delayTime;
    auto later = std::find_if(timer_.begin(), timer_.end(), [due](const DelayEvent& e) { return e.time > due; });
    timer_.insert(later, {due, std::move(delayEvent)});
}

void DelayUtility::Update() {
    const float now = scene().time().realtimeSinceStartup();
    while (!timer_.empty() && timer_.front().time <= now) {
        auto callback = std::move(timer_.front().delayEvent);
        timer_.pop_front();
        if (callback) callback();
    }
}

}  // namespace vs
