#pragma once
// The store-rating service: opens store pages, and takes a player who left for the store and came
// back at least 14 seconds later as having rated.
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/behaviour.h"

namespace zt {

class SDKRateUs : public eng::Behaviour {
public:
    // The rating service of the active scene, if it has one; the service layer's start creates it.
    static SDKRateUs* existing();

    // Seconds away from the game after which a pending rating counts as done (more than this).
    static constexpr std::int64_t kRatedAfterSeconds = 13;

    // Keeps the callback (may be empty) until the game next returns from the background, and opens
    // this game's store page.
    void Review(std::function<void(bool)> callback);
    void RateInMarket();
    void openAPPinMarket(std::string_view appPkg);
    // The store page, opened in one particular store app.
    void RateToOther(std::string_view appPkg, std::string_view marketPkg);
    void OpenFacebook();
    bool JudgeHaveApp(std::string_view pageName) const;
    bool isHasRateUs() const { return isRateUsed; }
    bool isNotchScreen() const { return false; }
    // Nothing to do on this platform.
    void RateInApp() {}
    void openIOSinMarket(std::string_view /*appid*/) {}

    bool isRateUsed = false;

    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    // The clock, in seconds since 1970; tests replace it.
    std::function<std::int64_t()> now;

private:
    void WentToBackground();
    void Returned();

    std::int64_t _timeCheck = 0;
    std::function<void(bool)> _callback;
};

}  // namespace zt
