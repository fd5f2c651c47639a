#include "engine/platform/store_address.h"

namespace eng {

std::string MapStoreAddress(std::string_view url, std::string_view storeWebAddress) {
    constexpr std::string_view kMarketDetails = "market://details?id=";
    if (!url.starts_with(kMarketDetails)) return std::string(url);
    std::string_view id = url.substr(kMarketDetails.size());
    return std::string(storeWebAddress) + std::string(id);
}

}  // namespace eng
