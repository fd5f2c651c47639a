#pragma once
// Our stand-in for the Umeng analytics client: every call becomes one JSON line appended to
// "analytics.jsonl" in the data folder, written off the main thread. Each line is an object with
// "time" (seconds since 1970), "type" and the call's own fields:
//   start {channel}; pageBegin, pageEnd {page}; event {id[, label | attributes{...}]};
//   buy, use {item, amount, price}; bonus {amount, source}; setUserLevel {level};
//   startLevel, finishLevel, failLevel {level}.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "ZTSDKPackage/Scripts/SDKFramework/Platform/JsonLinesAppender.h"

namespace zt {

class UmengAnalytics {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";
    using Attributes = std::map<std::string, std::string, std::less<>>;

    // Nothing is recorded until Start.
    explicit UmengAnalytics(std::filesystem::path dataFolder);

    void Start(std::string_view appKey, std::string_view channel);
    bool started() const { return appender_ != nullptr; }
    void OnPageBegin(std::string_view page);
    void OnPageEnd(std::string_view page);
    void Event(std::string_view id);
    void Event(std::string_view id, std::string_view label);
    void Event(std::string_view id, const Attributes& attributes);
    void Buy(std::string_view item, int amount, double price);
    void Use(std::string_view item, int amount, double price);
    void Bonus(double amount, int source);
    void SetUserLevel(int level);
    void StartLevel(std::string_view level);
    void FinishLevel(std::string_view level);
    void FailLevel(std::string_view level);

    // Waits until every line so far is on disk (tests, exit).
    void Flush();
    // The clock, in seconds since 1970; tests replace it.
    std::function<std::int64_t()> now;

private:
    void Record(std::string_view type, nlohmann::json fields);

    std::filesystem::path dataFolder_;
    std::unique_ptr<JsonLinesAppender> appender_;
};

}  // namespace zt
