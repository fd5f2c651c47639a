/*
 * Sends the registration, login, ranking and clock requests and turns their replies into callbacks
 * or log lines. A request method checks that a server is configured, builds its fields and hands
 * HttpUtils a handler, which sorts the reply with ParseReplyEnvelope. Registration yields the
 * device id that logins send, and a login yields the account that ranking calls send, so the
 * working order is startRegister, a login, then uploads and lists. Registration and guest login
 * share one RetryQueue through PostWithRetries; the other requests are sent once.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Service/SDKService.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "ZTSDKPackage/Scripts/SDKFramework/Service/HttpUtils.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Service/JsonRead.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Service/ReplyEnvelope.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Thread/UFThreadLoom.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/platform/platform.h"
#include "engine/resources/player_prefs.h"

namespace zt {

namespace PD = ParamsDefine;
using HttpUtils::FormFields;

namespace {

// Ids and names from the server are short; anything longer is a reply of the wrong shape.
constexpr std::size_t kMaxIdLength = 256;

constexpr std::string_view kNotLoggedIn = "登录不成功，account不存在";

// Accepts a string of 1 to 256 bytes. An empty, overlong or non-string member gives null, the same
// as a missing one, so callers need a single check.
std::optional<std::string> IdMember(const nlohmann::json& content, std::string_view key) {
    std::optional<std::string> text = JsonRead::String(content, key);
    if (!text || text->empty() || text->size() > kMaxIdLength) return std::nullopt;
    return text;
}

std::string Text(std::string_view a, std::string_view b) {
    std::string text(a);
    text += b;
    return text;
}

// "general" format with at most 7 significant digits and '.', whatever the locale.
std::string ScoreText(float score) {
    // The longest output is about 13 characters, such as -1.234568e-05, so the buffer cannot
    // overflow and the error code is not examined. 1234567 is written in full, while 12345678
    // becomes 1.234568e+07.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, score, std::chars_format::general, 7);
    return std::string(buffer, result.ptr);
}

// The texts in which the two logins differ, so that HandleLoginReply can serve both.
struct LoginTexts {
    std::string_view request, reply, failure, unreadableLog, unreadableText;
};
constexpr LoginTexts kGuestLogin{"Zantusdk:游客登录=>", "Zantusdk:游客登录<=", "Zantusdk:游客登录－ ",
                                 "Zantusdk:游客登录转换Json格式失败:", "Zantusdk:游客登录json字符解析异常"};
constexpr LoginTexts kPlatformLogin{"Zantusdk:平台登录=>", "Zantusdk:平台登录<=", "Zantusdk:平台登录－ ",
                                    "Zantusdk:平台登录转换Json格式失败:", "Zantusdk:平台登录json字符解析异常"};

}  // namespace

// What sets one ranking list apart from another. The address is a pointer to member because urls_
// is filled only in Awake, while these records are compile-time constants.
struct SDKService::RankCall {
    std::string ParamsDefine::ServerUrls::*url;
    std::string_view request, reply, failure, unreadableLog, unreadableText;
};

SDKService* SDKService::existing() { return eng::Scene::ActivePart<SDKService>(); }

void SDKService::Awake() {
    scene().Claim<SDKService>(*this);
    // Only a root object is kept across scene loads; under a parent this call is left out.
    if (!transform().parent()) scene().DontDestroyOnLoad(gameObject());
    const eng::Platform* platform = scene().Service<eng::Platform>();
    // An empty urls_ is what offline means to the rest of the class. A request made before Awake
    // is therefore answered as offline too.
    urls_ = PD::ConfiguredServer(platform);
    if (!urls_) eng::Log::Info(PD::kOfflineLine);
    if (platform) {
        // The same device id fills all three identifiers, which registration sends under separate
        // field names. Without a platform they stay empty and _deviceName keeps its default.
        _uniqueIdentifier1 = _uniqueIdentifier2 = _uniqueIdentifier3 = platform->deviceId();
        _deviceName = platform->deviceName();
    }
}

// Retries wait in real time: a paused game still retries.
void SDKService::Update() {
    retries_->Tick(scene().time().unscaledDeltaTime());
}

eng::PlayerPrefs* SDKService::prefs() const {
    return scene().Service<eng::PlayerPrefs>();
}

// Has to come first in a request method, because urls_ is dereferenced right after it. The
// callback may be null: uploadRankInfo passes nullptr and so drops the upload silently.
bool SDKService::Online(const ServiceCallback& callback) const {
    if (urls_) return true;
    if (callback) callback(false, std::string(PD::kOfflineText));
    return false;
}

// Looks only at the stored account. A later login that fails does not clear it, so ranking calls
// go on with the earlier account.
bool SDKService::LoggedIn() const {
    if (!_ztAccount.empty()) return true;
    eng::Log::Error(kNotLoggedIn);
    return false;
}

void SDKService::startRegister(ServiceCallback callback) {
    const eng::PlayerPrefs* store = prefs();
    const std::string stored = store ? store->GetString(PD::kUdidPrefKey) : std::string();
    // Empty covers both a missing store and an id that RememberDevice cleared. Past this check
    // store cannot be null, since a non-empty id came from it.
    if (stored.empty()) {
        registerMobile(std::move(callback));
        return;
    }
    // This path never asks Online, so a device registered earlier gets its id even without a
    // server.
    _ztUdid = stored;
    secret_ = store->GetString(PD::kSecretPrefKey);
    if (callback) callback(true, _ztUdid);
}

void SDKService::registerMobile(ServiceCallback callback) {
    if (!Online(callback)) return;
    eng::Log::Info(Text("Zantusdk:注册手机=>", urls_->ZTSERVER_URL_REGISTER));
    FormFields fields{{std::string(PD::kFieldImei), _uniqueIdentifier1},
                      {std::string(PD::kFieldAndroidId), _uniqueIdentifier2},
                      {std::string(PD::kFieldAddress), _uniqueIdentifier3},
                      {std::string(PD::kFieldMobileType), std::string(PD::kMobileType)},
                      {std::string(PD::kFieldGameCode), std::string(PD::kGameCode)}};
    // The retry calls registerMobile again instead of resending the old request, so the online
    // check, the log line and the fields are all done anew.
    PostWithRetries(
        urls_->ZTSERVER_URL_REGISTER, std::move(fields), kRegisterRetryLimit, "Zantusdk:注册手机网络异常", callback,
        [this, callback] { registerMobile(callback); },
        [this, callback](const std::string& reply) { HandleRegisterReply(reply, callback); });
}

// A reply goes to onReply, a network failure either queues retry or ends in giveUp. The count is
// shared between callers with different limits: after seven queued registration failures, one
// failed guest login gives up at once, because 7 exceeds its limit of 5.
void SDKService::PostWithRetries(const std::string& url, HttpUtils::FormFields fields, int limit,
                                 std::string_view giveUpText, const ServiceCallback& callback, RetryQueue::Retry retry,
                                 ReplyHandler onReply) {
    // The text is copied into the action, which runs later on the main thread and must not depend
    // on the caller's view.
    MainThreadAction giveUp = eng::Guarded(Life(), [callback, text = std::string(giveUpText)] {
        if (callback) callback(false, text);
    });
    // The completion runs on a worker, so it captures the shared queue itself and not this, which
    // may be gone by then. It is mutable because retry and giveUp are moved out, which makes it
    // good for one call only.
    HttpUtils::AsyncHttoPost(
        url, std::move(fields), kTimedPostMs,
        [limit, retries = retries_, onReply = HttpUtils::ReplyOnMainThread(eng::Guarded(Life(), std::move(onReply))),
         retry = RetryQueue::Retry(eng::Guarded(Life(), std::move(retry))),
         giveUp = std::move(giveUp)](bool ok, const std::string& reply) mutable {
            if (ok) {
                onReply(reply);
            } else if (retries->GiveUpOrQueue(limit, std::move(retry))) {
                // The count is already back at 0 here, so the next attempt by the caller starts
                // with the full allowance.
                UFThreadLoom::QueueOnMainThread(std::move(giveUp));
            }
        });
}

void SDKService::HandleRegisterReply(const std::string& reply, const ServiceCallback& callback) {
    eng::Log::Info(Text("Zantusdk:注册手机<=", ReplyForLog(reply)));
    const ReplyEnvelope envelope = ParseReplyEnvelope(reply);
    // Only a readable refusal ends here, with the server's own message. An unreadable reply falls
    // through to the format error below, together with a success that lacks a usable id.
    if (!envelope.unreadable() && !envelope.succeeded()) {
        eng::Log::Info(Text("Zantusdk:注册手机－ ", envelope.msg));
        if (callback) callback(false, envelope.msg);
        return;
    }
    const std::optional<std::string> udid =
        envelope.succeeded() ? IdMember(envelope.content, PD::kReplyUdid) : std::nullopt;
    if (!udid) {
        eng::Log::Error(Text("Zantusdk:注册手机转换Json格式失败:", ReplyForLog(reply)));
        if (callback) callback(false, "Zantusdk:注册手机json字符解析异常");
        return;
    }
    // A missing secret does not fail the registration; it is remembered as empty.
    RememberDevice(*udid, IdMember(envelope.content, PD::kFieldSecret).value_or(""));
    // Called after the id is remembered, so the callback can start a login straight away.
    if (callback) callback(true, _ztUdid);
}

// Id and secret are replaced together, so a new id is never paired with an older secret. Two empty
// strings forget the device, and the next startRegister then registers again. The members are set
// before the store is looked up, so the session works without one.
void SDKService::RememberDevice(const std::string& udid, const std::string& secret) {
    _ztUdid = udid;
    secret_ = secret;
    eng::PlayerPrefs* store = prefs();
    if (!store) return;
    store->SetString(PD::kUdidPrefKey, udid);
    store->SetString(PD::kSecretPrefKey, secret);
    store->SaveInBackground();
}

void SDKService::loginWithGuest(ServiceCallback callback) {
    if (!Online(callback)) return;
    eng::Log::Info(Text(kGuestLogin.request, urls_->ZTSERVER_URL_LOGIN));
    FormFields fields{{std::string(PD::kFieldUdid), _ztUdid},
                      {std::string(PD::kFieldPlatformType), std::string(PD::kGuestPlatform)},
                      {std::string(PD::kFieldNikename), _deviceName},
                      {std::string(PD::kFieldMobileType), std::string(PD::kMobileType)},
                      {std::string(PD::kFieldGameCode), std::string(PD::kGameCode)}};
    // A retry rebuilds the fields, so it sends the _ztUdid held at that moment, not the one from
    // the first attempt.
    PostWithRetries(
        urls_->ZTSERVER_URL_LOGIN, std::move(fields), kLoginRetryLimit, "Zantusdk:游客登录网络异常", callback,
        [this, callback] { loginWithGuest(callback); },
        [this, callback](const std::string& reply) { HandleLoginReply(reply, callback, true); });
}

void SDKService::loginWithPlatform(std::string_view platform, std::string_view userId, std::string_view name,
                                   std::string_view head, ServiceCallback callback) {
    if (!Online(callback)) return;
    eng::Log::Info(Text(kPlatformLogin.request, urls_->ZTSERVER_URL_LOGIN));
    // The views are copied into strings because the request outlives the caller's arguments.
    FormFields fields{{std::string(PD::kFieldUdid), _ztUdid},
                      {std::string(PD::kFieldPlatformType), std::string(platform)},
                      {std::string(PD::kFieldPlatformAccount), std::string(userId)},
                      {std::string(PD::kFieldNikename), std::string(name)},
                      {std::string(PD::kFieldHead), std::string(head)},
                      {std::string(PD::kFieldMobileType), std::string(PD::kMobileType)},
                      {std::string(PD::kFieldGameCode), std::string(PD::kGameCode)}};
    // Sent outside RetryQueue, so a platform login neither retries nor adds to the shared failure
    // count.
    ReplyHandler onReply =
        eng::Guarded(Life(), [this, callback](const std::string& reply) { HandleLoginReply(reply, callback, false); });
    HttpUtils::AsyncHttoPost(urls_->ZTSERVER_URL_LOGIN, std::move(fields),
                             HttpUtils::ReplyOnMainThread(std::move(onReply)));
}

void SDKService::HandleLoginReply(const std::string& reply, const ServiceCallback& callback, bool guest) {
    const LoginTexts& texts = guest ? kGuestLogin : kPlatformLogin;
    eng::Log::Info(Text(texts.reply, ReplyForLog(reply)));
    const ReplyEnvelope envelope = ParseReplyEnvelope(reply);
    if (!envelope.unreadable() && !envelope.succeeded()) {
        // The server does not know this device id, so keeping it would make each later guest login
        // fail the same way. The callback still hears a failure; a fresh startRegister is what
        // obtains a new id.
        if (guest && envelope.code == PD::kUnknownDeviceCode) RememberDevice("", "");
        eng::Log::Info(Text(texts.failure, envelope.msg));
        if (callback) callback(false, envelope.msg);
        return;
    }
    // A success without a usable account is treated like an unreadable reply, because ranking
    // calls could not work with it.
    const std::optional<std::string> account =
        envelope.succeeded() ? IdMember(envelope.content, PD::kReplyAccount) : std::nullopt;
    if (!account) {
        eng::Log::Error(Text(texts.unreadableLog, ReplyForLog(reply)));
        if (callback) callback(false, std::string(texts.unreadableText));
        return;
    }
    // Assigned only once the reply has passed every check, so a failed login leaves the previous
    // account and name in place.
    _ztAccount = *account;
    _ztNikename = JsonRead::String(envelope.content, PD::kReplyNikename).value_or("");
    // A guest login leaves _ztHeadUrl alone, so a value from an earlier platform login stays.
    if (!guest) _ztHeadUrl = JsonRead::String(envelope.content, PD::kReplyHead).value_or("");
    if (callback) callback(true, "");
}

void SDKService::uploadRankInfo(std::string_view name, int headId, float score, std::string_view rankingName) {
    // Online comes first so that an offline game drops uploads quietly instead of logging a login
    // error each time.
    if (!Online(nullptr) || !LoggedIn()) return;
    // ScoreText would write such values as nan or inf, which are not numbers a ranking can order.
    if (!std::isfinite(score)) {
        eng::Log::Error("Zantusdk:上传排行信息－ score is not a number");
        return;
    }
    eng::Log::Info(Text("Zantusdk:上传排行信息=>", urls_->ZTSERVER_URL_UPLOADRANK));
    // The login account, not _ztUdid, goes into the udid field here; RequestRank does the same.
    FormFields fields{{std::string(PD::kFieldUdid), _ztAccount},
                      {std::string(PD::kFieldUserHead), std::to_string(headId)},
                      {std::string(PD::kFieldUserName), std::string(name)},
                      {std::string(PD::kFieldRankName), std::string(rankingName)},
                      {std::string(PD::kFieldUserScore), ScoreText(score)},
                      {std::string(PD::kFieldMobileType), std::string(PD::kMobileType)},
                      {std::string(PD::kFieldGameCode), std::string(PD::kGameCode)},
                      {std::string(PD::kFieldSecret), secret_}};
    // Captures nothing, since the outcome is only logged.
    ReplyHandler onReply = eng::Guarded(Life(), [](const std::string& reply) {
        eng::Log::Info(Text("Zantusdk:上传排行信息<=", reply));
        const ReplyEnvelope envelope = ParseReplyEnvelope(reply);
        if (envelope.unreadable()) {
            eng::Log::Error(Text("Zantusdk:上传排行信息转换Json格式失败:", reply));
        } else if (envelope.succeeded()) {
            eng::Log::Info("Zantusdk:上传排行信息成功");
        } else {
            eng::Log::Info(Text("Zantusdk:上传排行信息－ ", envelope.msg));
        }
    });
    HttpUtils::AsyncHttoPost(urls_->ZTSERVER_URL_UPLOADRANK, std::move(fields),
                             HttpUtils::ReplyOnMainThread(std::move(onReply)));
}

void SDKService::TotalRank(ServiceCallback callback, std::string_view rankingName) {
    // Must be static: RequestRank's handler keeps a reference to this record and uses it after
    // TotalRank has returned.
    static constexpr RankCall kTotal{&PD::ServerUrls::ZTSERVER_URL_TOTALRANK,
                                     "Zantusdk:获取总排行=>",
                                     "Zantusdk:获取总排行<=",
                                     "Zantusdk:获取总排行－ ",
                                     "Zantusdk:获取总排行转换Json格式失败:",
                                     "Zantusdk:获取总排行json字符解析异常"};
    RequestRank(kTotal, std::move(callback), rankingName);
}

void SDKService::TodayRank(ServiceCallback callback, std::string_view rankingName) {
    // Static for the same reason as kTotal. The two lists differ only in address and texts.
    static constexpr RankCall kToday{&PD::ServerUrls::ZTSERVER_URL_TODAYRANK,
                                     "Zantusdk:获取当日排行=>",
                                     "Zantusdk:获取当日排行<=",
                                     "Zantusdk:获取当日排行－ ",
                                     "Zantusdk:获取当日排行转换Json格式失败:",
                                     "Zantusdk:获取当日排行json字符解析异常"};
    RequestRank(kToday, std::move(callback), rankingName);
}

void SDKService::RequestRank(const RankCall& call, ServiceCallback callback, std::string_view rankingName) {
    // Offline answers the callback, but a missing login returns without calling it, so a caller
    // must not wait on the callback alone.
    if (!Online(callback) || !LoggedIn()) return;
    const std::string& url = (*urls_).*call.url;
    eng::Log::Info(Text(call.request, url));
    FormFields fields{{std::string(PD::kFieldUdid), _ztAccount},
                      {std::string(PD::kFieldRankName), std::string(rankingName)},
                      {std::string(PD::kFieldMobileType), std::string(PD::kMobileType)},
                      {std::string(PD::kFieldGameCode), std::string(PD::kGameCode)}};
    // The record is captured by reference because it is static, the callback by copy because the
    // parameter ends with this call.
    ReplyHandler onReply = eng::Guarded(Life(), [&call, callback](const std::string& reply) {
        eng::Log::Info(Text(call.reply, reply));
        const ReplyEnvelope envelope = ParseReplyEnvelope(reply);
        if (envelope.unreadable()) {
            eng::Log::Error(Text(call.unreadableLog, reply));
            if (callback) callback(false, std::string(call.unreadableText));
        } else if (envelope.succeeded()) {
            // Success rests on the code alone; the list is not checked here. If content is not an
            // array the caller still hears true, and ParseRankingDataGrounp then gives an empty
            // list.
            if (callback) callback(true, reply);
        } else {
            eng::Log::Info(Text(call.failure, envelope.msg));
            if (callback) callback(false, envelope.msg);
        }
    });
    HttpUtils::AsyncHttpGet(url, std::move(fields), HttpUtils::ReplyOnMainThread(std::move(onReply)));
}

void SDKService::getServerTime(ServiceCallback callback) {
    if (!Online(callback)) return;
    ReplyHandler onReply = eng::Guarded(Life(), [callback](const std::string& reply) {
        eng::Log::Info(Text("获取服务器时间：", reply));
        const ReplyEnvelope envelope = ParseReplyEnvelope(reply);
        // Tested after the log line, so the reply is logged even when nobody listens.
        if (!callback) return;
        if (envelope.unreadable()) {
            callback(false, "获取服务器:json字符为空");
        } else if (envelope.succeeded()) {
            // Scalar text lets the server send the clock quoted or as a bare number, with the same
            // result for the caller.
            callback(true, JsonRead::ScalarText(envelope.content));
        } else {
            callback(false, envelope.msg);
        }
    });
    // Sends no fields and needs no login, so the clock can be read before registration.
    HttpUtils::AsyncHttpGet(urls_->ZTSERVERTIME_URL, {}, HttpUtils::ReplyOnMainThread(std::move(onReply)));
}

}  // namespace zt
