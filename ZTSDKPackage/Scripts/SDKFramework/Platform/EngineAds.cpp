/*
 * Plays local videos for two named placements and reports how each viewing ended. Initialize
 * starts the first load delay, IsReady checks it against real time, and Show opens a video card
 * whose closing starts the next delay. A placement is therefore either loading, ready or showing,
 * as told by its readyAt and showing fields.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/EngineAds.h"

#include <algorithm>

#include "engine/core/guarded.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace zt {

EngineAds* EngineAds::existing() { return eng::Scene::ActivePart<EngineAds>(); }

void EngineAds::Awake() {
    scene().Claim<EngineAds>(*this);
    if (!transform().parent()) scene().DontDestroyOnLoad(gameObject());
}

double EngineAds::Now() const {
    return scene().time().realtimeSinceStartup();
}

void EngineAds::Initialize(std::string_view /*gameId*/, bool /*testMode*/) {
    // A repeated call must not push readyAt forward again or disturb a placement that is already
    // in use.
    if (initialized_) return;
    initialized_ = true;
    // With a delay of 1 second, initializing at 10.0 makes both placements ready from 11.0.
    for (Placement& placement : placements_) placement.readyAt = Now() + kLoadSeconds;
}

template <class Placements>
auto* EngineAds::FindIn(Placements& placements, std::string_view name) {
    auto* found = std::find_if(std::begin(placements), std::end(placements),
                               [name](const Placement& p) { return p.name == name; });
    return found == std::end(placements) ? nullptr : found;
}

EngineAds::Placement* EngineAds::Find(std::string_view name) {
    return FindIn(placements_, name);
}

const EngineAds::Placement* EngineAds::Find(std::string_view name) const {
    return FindIn(placements_, name);
}

bool EngineAds::IsReady(std::string_view placement) const {
    const Placement* found = Find(placement);
    return initialized_ && found && !found->showing && Now() >= found->readyAt;
}

void EngineAds::Show(std::string_view placement, ShowOptions options) {
    // Usable only until the callback is moved out of options further down.
    const auto finish = [&options](ShowResult result) {
        if (options.resultCallback) options.resultCallback(result);
    };
    Placement* found = Find(placement);
    if (!found || !IsReady(placement)) return finish(ShowResult::Failed);
    // The pointer leads into this component's own array, so the reset is tied to Life() and kept
    // apart from the caller's callback.
    auto ended = eng::Guarded(Life(), [this, found](bool) {
        found->showing = false;
        found->readyAt = Now() + kLoadSeconds;
    });
    auto callback = std::move(options.resultCallback);
    // The placement is reset before the caller hears the result, so a callback that asks IsReady
    // sees it loading again, not showing.
    VideoCard* card = VideoCard::Show(scene(), found->card, [ended, callback](bool completed) mutable {
        ended(completed);
        if (callback) callback(completed ? ShowResult::Finished : ShowResult::Skipped);
    });
    // No card was opened, so showing stays false and readyAt is untouched: the placement remains
    // ready for another try.
    if (!card) {
        if (callback) callback(ShowResult::Failed);
        return;
    }
    found->showing = true;
}

}  // namespace zt
