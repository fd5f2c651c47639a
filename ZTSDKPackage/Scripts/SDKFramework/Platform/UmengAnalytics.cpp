/*
 * Turns each analytics call into one compact JSON line for a JsonLinesAppender. The public methods
 * only pack their arguments into an object and pass it to Record, which adds the time and type and
 * writes the line. Start has to come first because it creates the appender; until then Record and
 * Flush do nothing.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/UmengAnalytics.h"

#include <chrono>
#include <utility>

namespace zt {
namespace {

std::int64_t SecondsSinceEpoch() {
    // The cast drops the fraction, so 1.9 seconds counts as 1.
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

UmengAnalytics::UmengAnalytics(std::filesystem::path dataFolder)
    : now(SecondsSinceEpoch), dataFolder_(std::move(dataFolder)) {}

void UmengAnalytics::Start(std::string_view /*appKey*/, std::string_view channel) {
    // A repeated Start keeps the existing appender but still records another "start" line.
    if (!appender_) appender_ = std::make_unique<JsonLinesAppender>(dataFolder_ / kFileName);
    Record("start", {{"channel", channel}});
}

void UmengAnalytics::Record(std::string_view type, nlohmann::json fields) {
    // Calls made before Start are dropped, not kept for later.
    if (!appender_) return;
    nlohmann::json line = {{"time", now()}, {"type", type}};
    // update overwrites equal keys, so a field named "time" or "type" would replace the stamp; no
    // caller here uses those names.
    line.update(fields);
    // Names come from the game, but a broken UTF-8 byte must not cost the whole line.
    appender_->Append(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void UmengAnalytics::OnPageBegin(std::string_view page) {
    Record("pageBegin", {{"page", page}});
}
void UmengAnalytics::OnPageEnd(std::string_view page) {
    Record("pageEnd", {{"page", page}});
}
void UmengAnalytics::Event(std::string_view id) {
    Record("event", {{"id", id}});
}
void UmengAnalytics::Event(std::string_view id, std::string_view label) {
    Record("event", {{"id", id}, {"label", label}});
}
void UmengAnalytics::Event(std::string_view id, const Attributes& attributes) {
    // The attributes stay nested under their own key, so names chosen by the game cannot collide
    // with "id", "time" or "type".
    Record("event", {{"id", id}, {"attributes", attributes}});
}
void UmengAnalytics::Buy(std::string_view item, int amount, double price) {
    Record("buy", {{"item", item}, {"amount", amount}, {"price", price}});
}
void UmengAnalytics::Use(std::string_view item, int amount, double price) {
    Record("use", {{"item", item}, {"amount", amount}, {"price", price}});
}
void UmengAnalytics::Bonus(double amount, int source) {
    Record("bonus", {{"amount", amount}, {"source", source}});
}
void UmengAnalytics::SetUserLevel(int level) {
    Record("setUserLevel", {{"level", level}});
}
void UmengAnalytics::StartLevel(std::string_view level) {
    Record("startLevel", {{"level", level}});
}
void UmengAnalytics::FinishLevel(std::string_view level) {
    Record("finishLevel", {{"level", level}});
}
void UmengAnalytics::FailLevel(std::string_view level) {
    Record("failLevel", {{"level", level}});
}

void UmengAnalytics::Flush() {
    if (appender_) appender_->Flush();
}

}  // namespace zt
