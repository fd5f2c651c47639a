#pragma once
// Store links in the mobile form ("market://details?id=X") open the store's web page instead.
#include <string>
#include <string_view>

namespace eng {

inline constexpr std::string_view kDefaultStoreWebAddress = "https://play.google.com/store/apps/details?id=";

// url unchanged unless it is a market:// details link; then storeWebAddress followed by the id.
std::string MapStoreAddress(std::string_view url, std::string_view storeWebAddress);

}  // namespace eng
