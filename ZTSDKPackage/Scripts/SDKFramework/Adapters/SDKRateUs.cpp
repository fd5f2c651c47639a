/*
 * Opens store and Facebook pages through Android activities, and guesses from the time spent away
 * whether the player rated. Review stores a callback and opens the store; losing focus stamps the
 * time, and regaining it compares the clock with that stamp and answers the callback. Awake must
 * run before the first focus change, because it supplies the default clock.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Adapters/SDKRateUs.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "ZTSDKPackage/Scripts/SDKFramework/Binding/SDKAdditionData.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Config/SDKData.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/AndroidActivity.h"
#include "engine/core/scene.h"
#include "engine/resources/player_prefs.h"

namespace zt {
namespace {

constexpr std::string_view kMarketDetails = "market://details?id=";
constexpr std::string_view kFacebookPackage = "com.facebook.katana";

std::int64_t SecondsSinceEpoch() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::round<std::chrono::seconds>(now).count();
}

}  // namespace

SDKRateUs* SDKRateUs::existing() { return eng::Scene::ActivePart<SDKRateUs>(); }

void SDKRateUs::Awake() {
    scene().Claim<SDKRateUs>(*this);
    // A clock set before Awake is kept.
    if (!now) now = SecondsSinceEpoch;
}

void SDKRateUs::Review(std::function<void(bool)> callback) {
    _callback = std::move(callback);
    RateInMarket();
}

void SDKRateUs::RateInMarket() {
    openAPPinMarket(SDKData::APP_PACKAGE);
}

void SDKRateUs::openAPPinMarket(std::string_view appPkg) {
    AndroidActivity::Current(scene()).StartActivity({std::string(kMarketDetails) + std::string(appPkg), {}});
}

void SDKRateUs::RateToOther(std::string_view appPkg, std::string_view marketPkg) {
    AndroidActivity::Current(scene()).StartActivity(
        {std::string(kMarketDetails) + std::string(appPkg), std::string(marketPkg)});
}

void SDKRateUs::OpenFacebook() {
    // The page id form is used only when the Facebook app is installed; otherwise the plain page
    // address is opened.
    const std::string address = JudgeHaveApp(kFacebookPackage)
                                    ? "fb://page/" + std::string(SDKData::FACEBOOK_PAGE_ID) + "/"
                                    : std::string(SDKData::FACEBOOK_PAGE_URL);
    AndroidActivity::Current(scene()).StartActivity({address, {}});
}

bool SDKRateUs::JudgeHaveApp(std::string_view pageName) const {
    const std::vector<std::string> packages = AndroidActivity::Current(scene()).GetInstalledPackages(0);
    return std::find(packages.begin(), packages.end(), pageName) != packages.end();
}

void SDKRateUs::OnApplicationFocus(bool focused) {
    // Once a rating has counted, focus changes no longer matter.
    if (isRateUsed) return;
    if (focused)
        Returned();
    else
        WentToBackground();
}

void SDKRateUs::WentToBackground() {
    _timeCheck = now();
}

void SDKRateUs::Returned() {
    if (_callback) {
        // Zero means no departure was stamped. Leaving at 100 and returning at 113 gives 13, which
        // is not enough; returning at 114 gives 14 and counts.
        if (_timeCheck != 0 && now() - _timeCheck > kRatedAfterSeconds) {
            isRateUsed = true;
            if (eng::PlayerPrefs* prefs = scene().Service<eng::PlayerPrefs>()) {
                SDKAdditionData::SetAlreadyReview(*prefs, true);
                // Nothing else may save this session: the rating must not be asked for again.
                prefs->SaveInBackground();
            }
        }
        // A short absence answers false, and the pending request ends either way.
        _callback(isRateUsed);
        _timeCheck = 0;
    }
    _callback = nullptr;
}

}  // namespace zt
