/*
 * Declares the calls an analytics adapter implements, along with the typed values an event can
 * carry. Names arrive as string views, which own no text, so an adapter that keeps one after the
 * call has to copy it, as UmengSDKManager does with the current page.
 */
#pragma once
// An analytics service as the facade sees it; the facade fans every call out to all of them.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "ZTSDKPackage/Scripts/SDKFramework/Config/SDKUnitInfo.h"

namespace zt {

using EventValue = std::variant<bool, std::int64_t, double, std::string>;
using EventValues = std::map<std::string, EventValue, std::less<>>;

class IAnalysticManager {
public:
    // Virtual, so an adapter can be destroyed through this interface.
    virtual ~IAnalysticManager() = default;

    SDKUnitInfo sdkInfo;

    virtual void Initial(const SDKUnitInfo& info) = 0;
    virtual void BuyItem(std::string_view itemName, int number, double price) = 0;
    virtual void UseItem(std::string_view itemName, int number, double price) = 0;
    virtual void BonusCount(int currency, int source) = 0;
    virtual void PlayerLevel(int level) = 0;
    virtual void StartLevel(std::string_view levelName) = 0;
    virtual void FinishLevel(std::string_view levelName) = 0;
    virtual void FailLevel(std::string_view levelName) = 0;
    virtual void OpenPage(std::string_view pageName) = 0;
    virtual void EventCount(std::string_view eventID) = 0;
    virtual void EventCount(std::string_view eventID, std::string_view label) = 0;
    // Each value keeps its own type up to the adapter, which decides how to write it out.
    virtual void EventCount(std::string_view eventID, const EventValues& eventValues) = 0;
};

}  // namespace zt
