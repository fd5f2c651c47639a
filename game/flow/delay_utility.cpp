#include "game/flow/delay_utility.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace vs {

namespace {
eng::Ref<DelayUtility> g_instance;
}  // namespace

DelayUtility* DelayUtility::instance() {
    if (DelayUtility* known = g_instance.get()) return known;
    eng::Scene* scene = eng::Scene::Active();
    if (!scene) return nullptr;
    g_instance = &scene->CreateObject("DelayUtility").AddComponent<DelayUtility>();
    return g_instance.get();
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
