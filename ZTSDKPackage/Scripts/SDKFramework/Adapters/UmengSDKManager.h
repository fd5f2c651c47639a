#pragma once
// Analytics through the Umeng client: pages are timed one at a time, game events map one to one.
#include <memory>
#include <string>

#include "ZTSDKPackage/Scripts/SDKFramework/Binding/IAnalysticManager.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/UmengAnalytics.h"
#include "engine/core/behaviour.h"

namespace zt {

class UmengSDKManager : public eng::Behaviour, public IAnalysticManager {
public:
    // The page being timed.
    std::string curActivePage;

    void Initial(const SDKUnitInfo& info) override;
    void BuyItem(std::string_view itemName, int number, double price) override;
    void UseItem(std::string_view itemName, int number, double price) override;
    void BonusCount(int currency, int source) override;
    void PlayerLevel(int level) override;
    void StartLevel(std::string_view levelName) override;
    void FinishLevel(std::string_view levelName) override;
    void FailLevel(std::string_view levelName) override;
    void OpenPage(std::string_view pageName) override;
    void EventCount(std::string_view eventID) override;
    void EventCount(std::string_view eventID, std::string_view label) override;
    void EventCount(std::string_view eventID, const EventValues& eventValues) override;

    // Null before Initial.
    UmengAnalytics* client() const { return client_.get(); }

private:
    std::unique_ptr<UmengAnalytics> client_;
};

// An attribute's text: numbers in decimal, flags as "True" or "False".
std::string EventValueText(const EventValue& value);

}  // namespace zt
