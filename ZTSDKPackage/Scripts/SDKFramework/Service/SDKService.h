#pragma once
// The game-server client: registers the device, logs in as a guest, uploads scores to a named
// ranking and reads the day's and the all-time lists and the server clock. Requests run on worker
// threads; every reply is handled and every callback called on the main thread, through
// UFThreadLoom. The game plays fully without the server: a failure ends in (false, reason) or a log
// line and nothing else changes. Without a server address the client is offline: Awake logs one
// line, nothing is sent, every call with a callback answers (false, kOfflineText) at once and
// uploads are dropped, all without a further line.
//
// Persistent: the device id ("_ZANTU_UDID_") and the secret the server issued with it
// ("_ZANTU_SECRET_", sent with uploads, never logged), in the preferences store.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ZTSDKPackage/Scripts/SDKFramework/Service/HttpUtils.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Service/ParamsDefine.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Service/RetryQueue.h"
#include "engine/core/behaviour.h"

namespace eng {
class PlayerPrefs;
}

namespace zt {

// (success, text): the device id, the whole ranking reply, the server clock, or the failure reason.
using ServiceCallback = std::function<void(bool, const std::string&)>;

class SDKService : public eng::Behaviour {
public:
    // Registration gives up after more than 10 counted failures, guest login after more than 5;
    // both share one count (see RetryQueue).
    static constexpr int kRegisterRetryLimit = 10;
    static constexpr int kLoginRetryLimit = 5;
    static constexpr int kTimedPostMs = 10000;

    // The client of the active scene, if it has one; the service layer's start creates it.
    static SDKService* existing();

    std::string _ztAccount;   // the last successful login's account; every ranking call needs it
    std::string _ztHeadUrl;   // from a platform login
    std::string _ztNikename;  // from a login

    void Awake() override;
    void Update() override;

    // A stored device id calls back (true, id) at once; otherwise registerMobile.
    void startRegister(ServiceCallback callback);
    // Success: (true, the new device id), stored with its secret.
    void registerMobile(ServiceCallback callback);
    // Success: (true, ""). Code "2000" forgets the stored device id (and its secret).
    void loginWithGuest(ServiceCallback callback);
    void loginWithPlatform(std::string_view platform, std::string_view userId, std::string_view name,
                           std::string_view head, ServiceCallback callback);
    // No callback; the outcome is logged. Refused before a login.
    void uploadRankInfo(std::string_view name, int headId, float score, std::string_view rankingName);
    // Success: (true, the whole reply text, a RankingDataGrounp). Before a login: a log line and
    // no callback at all.
    void TotalRank(ServiceCallback callback, std::string_view rankingName);
    void TodayRank(ServiceCallback callback, std::string_view rankingName);
    // Success: (true, the reply's content as text).
    void getServerTime(ServiceCallback callback);

    const std::string& udid() const { return _ztUdid; }
    int timeOutCount() const { return retries_->timeOutCount(); }
    // None when offline.
    const std::optional<ParamsDefine::ServerUrls>& urls() const { return urls_; }

private:
    struct RankCall;
    using ReplyHandler = std::function<void(const std::string&)>;
    // A timed post whose network failures wait for the retry tick until the count exceeds limit,
    // then callback hears (false, giveUpText). retry and onReply run on the main thread.
    void PostWithRetries(const std::string& url, HttpUtils::FormFields fields, int limit, std::string_view giveUpText,
                         const ServiceCallback& callback, RetryQueue::Retry retry, ReplyHandler onReply);
    void RequestRank(const RankCall& call, ServiceCallback callback, std::string_view rankingName);
    void HandleRegisterReply(const std::string& reply, const ServiceCallback& callback);
    void HandleLoginReply(const std::string& reply, const ServiceCallback& callback, bool guest);
    void RememberDevice(const std::string& udid, const std::string& secret);
    eng::PlayerPrefs* prefs() const;
    // False, having answered the callback, when offline.
    bool Online(const ServiceCallback& callback) const;
    bool LoggedIn() const;

    std::optional<ParamsDefine::ServerUrls> urls_;
    std::string _ztUdid;
    std::string secret_;
    std::string _uniqueIdentifier1, _uniqueIdentifier2, _uniqueIdentifier3;
    std::string _deviceName = "默认";
    // Shared with the request threads, which may outlive this client.
    std::shared_ptr<RetryQueue> retries_ = std::make_shared<RetryQueue>();
};

}  // namespace zt
