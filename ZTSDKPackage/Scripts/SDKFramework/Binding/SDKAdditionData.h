#pragma once
// Extra settings of the service layer. The three fields mirror online parameters but keep their
// defaults: nothing copies the parameters into them.
#include <string_view>

namespace eng {
class PlayerPrefs;
}

namespace zt {

struct SDKAdditionData {
    static constexpr std::string_view kRateUsKey = "_ZANTU_RATE_US_";

    bool verifyMode = false;
    bool showBanner = false;
    int interCount = 0;

    // Whether the player is taken to have rated the game (the integer preference is 1).
    static bool AlreadyReview(const eng::PlayerPrefs& prefs);
    static void SetAlreadyReview(eng::PlayerPrefs& prefs, bool rated);
};

}  // namespace zt
