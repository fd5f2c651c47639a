/*
 * Forwards the game's analytics calls to a Umeng client that Initial creates and starts. Until
 * then, or when the scene has no platform service, the client is null and the calls send nothing.
 * Page tracking adds state of its own: curActivePage remembers the open page, so that opening
 * another one ends it first. Attribute values are turned into text before they are sent.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Adapters/UmengSDKManager.h"

#include <sstream>

#include "ZTSDKPackage/Scripts/SDKFramework/Config/SDKData.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/platform.h"

namespace zt {

std::string EventValueText(const EventValue& value) {
    struct Text {
        std::string operator()(bool flag) const { return flag ? "True" : "False"; }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        std::string operator()(double number) const {
            std::ostringstream text;
            // A stream prints six significant digits and drops trailing zeros: 0.5 becomes "0.5",
            // where std::to_string would give "0.500000". Large values switch to exponents:
            // 1234567.0 becomes "1.23457e+06".
            text << number;
            return text.str();
        }
        std::string operator()(const std::string& text) const { return text; }
    };
    // The visitor has one overload per alternative, so a type added to EventValue fails to compile
    // until it is handled here.
    return std::visit(Text{}, value);
}

void UmengSDKManager::Initial(const SDKUnitInfo& info) {
    sdkInfo = info;
    const eng::Platform* platform = scene().Service<eng::Platform>();
    // The client needs the platform's data folder; without it the adapter stays in place but
    // records nothing.
    if (!platform) {
        eng::Log::Warning("Umeng: 没有数据目录，不记录统计");
        return;
    }
    client_ = std::make_unique<UmengAnalytics>(platform->dataFolder());
    client_->Start(SDKData::UMENG_APP_KEY, SDKData::CHANNEL);
}

void UmengSDKManager::OpenPage(std::string_view pageName) {
    // Reopening the current page neither ends nor restarts its timing.
    if (pageName == curActivePage) return;
    eng::Log::Info("结束：" + curActivePage + "  开始:" + std::string(pageName));
    // The first page has no predecessor to end. Opening "menu" and then "shop" sends begin menu,
    // end menu, begin shop.
    if (client_ && !curActivePage.empty()) client_->OnPageEnd(curActivePage);
    // The name changes only after the old page has ended, since OnPageEnd needs the old one.
    curActivePage = pageName;
    if (client_) client_->OnPageBegin(curActivePage);
}

void UmengSDKManager::BuyItem(std::string_view itemName, int number, double price) {
    if (client_) client_->Buy(itemName, number, price);
}

void UmengSDKManager::UseItem(std::string_view itemName, int number, double price) {
    if (client_) client_->Use(itemName, number, price);
}

void UmengSDKManager::BonusCount(int currency, int source) {
    if (client_) client_->Bonus(currency, source);
}

void UmengSDKManager::PlayerLevel(int level) {
    if (client_) client_->SetUserLevel(level);
}

void UmengSDKManager::StartLevel(std::string_view levelName) {
    if (client_) client_->StartLevel(levelName);
}

void UmengSDKManager::FinishLevel(std::string_view levelName) {
    if (client_) client_->FinishLevel(levelName);
}

void UmengSDKManager::FailLevel(std::string_view levelName) {
    if (client_) client_->FailLevel(levelName);
}

void UmengSDKManager::EventCount(std::string_view eventID) {
    if (client_) client_->Event(eventID);
}

void UmengSDKManager::EventCount(std::string_view eventID, std::string_view label) {
    if (client_) client_->Event(eventID, label);
}

void UmengSDKManager::EventCount(std::string_view eventID, const EventValues& eventValues) {
    // Leaving early avoids converting values that nobody would receive.
    if (!client_) return;
    UmengAnalytics::Attributes attributes;
    for (const auto& entry : eventValues) attributes.emplace(entry.first, EventValueText(entry.second));
    client_->Event(eventID, attributes);
}

}  // namespace zt
