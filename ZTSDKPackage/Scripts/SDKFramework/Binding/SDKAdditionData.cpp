/*
 * Stores the rated flag as an integer preference: 1 reads as rated, while 0, an absent key or
 * another number does not.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Binding/SDKAdditionData.h"

#include "engine/resources/player_prefs.h"

namespace zt {

bool SDKAdditionData::AlreadyReview(const eng::PlayerPrefs& prefs) {
    return prefs.GetInt(kRateUsKey, 0) == 1;
}

void SDKAdditionData::SetAlreadyReview(eng::PlayerPrefs& prefs, bool rated) {
    prefs.SetInt(kRateUsKey, rated ? 1 : 0);
}

}  // namespace zt
