#pragma once
// The one object through which the game reaches every outside service: ads, analytics, store
// rating, the game server's rankings and clock, the online parameters. Each call is forwarded to
// the adapter of its kind and answers whether one was there: a missing adapter is never an error,
// the caller falls back (false, or nothing happens). Main thread only.
//
// It lives on the inactive service object of the start-up scene; activating that object starts
// the service layer once per process: the configuration is read, the dispatcher, the game-server
// client and the store-rating service are created, registration and guest login start, and the
// configured adapters are made.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ZTSDKPackage/Scripts/SDKFramework/Binding/AdapterRef.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Binding/IAdsManagers.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Binding/IAnalysticManager.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Binding/IServiceManagers.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Binding/SDKAdditionData.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Binding/SDKEventTypes.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace zt {

enum class ZTParamsType : std::int32_t;
struct SDKConfigData;
// (success, text): the whole ranking reply, the server clock, or the failure reason.
using ServiceCallback = std::function<void(bool, const std::string&)>;

class SDKBinding : public eng::Behaviour {
public:
    // The facade of the active scene, if one has started the service layer there; never creates
    // it. A later facade destroys itself.
    static SDKBinding* existing();
    // A facade has initialised and still lives.
    static bool alreadyInitial();

    AdapterRef<IBannerAdsManager> bannerAdsManager;
    AdapterRef<IInterAdsManager> interAdsManager;
    AdapterRef<IVideoAdsManager> videoAdsManager;
    // By service name (the configuration's sdkName), in key order.
    std::map<std::string, AdapterRef<IAnalysticManager>, std::less<>> analysticSDKDic;
    AdapterRef<IFeedbackManager> feedbackManager;
    AdapterRef<IShareManager> shareManager;
    AdapterRef<IGameCenterManager> gameCenterManager;

    eng::Event<BannerEventType, bool> onBannerEvent;
    eng::Event<InterEventType, bool> onInterEvent;
    // The sound manager mutes the game while a video plays.
    eng::Event<VideoEventType, bool> onVideoEvent;

    // Runs at the next frame, on the main thread, in queue order.
    void QueueAction(std::function<void()> action);
    // Absent for the first 2 seconds after start.
    const std::optional<SDKAdditionData>& additionData() const { return additionData_; }

    // Rewarded video: the callback is the reward decision.
    bool PlayVideo(ResultCallback callback);
    bool PlayVideo(ResultCallback callback, std::string_view args);
    bool VideoIsAvaliable() const;
    // Interstitial: the callback may be empty.
    bool PlayInter(ResultCallback callback);
    bool PlayInter(ResultCallback callback, std::string_view args);
    bool InterIsAvaliable() const;
    // True only when a banner adapter exists and has a banner to show.
    bool ShowBanner();
    void HideBanner();
    bool BannerIsAvaliable() const;
    bool BannerIsShowing() const;

    bool Share(ShareContentType contentType, ResultCallback callback);
    bool ShowFeedback();
    bool GetUnreadCount(std::function<void(int)> callback);
    bool ShowLeaderBoard();
    bool SubmitScores(std::string_view leaderBoardID, std::int64_t scores);

    // Opens this game's store page; the callback (may be empty) learns whether the player rated.
    bool Review(ResultCallback callback = {});
    bool ReviewInApp();
    bool AlreadyReview() const;
    bool isNotchScreen();
    // True during the calendar day of the first call, false on every later day.
    bool checkNewUser();

    void GetServerTime(ServiceCallback callback);
    void uploadScore(std::string_view name, int headID, float score);
    void todayRankInfo(ServiceCallback callback);
    void totalRankInfo(ServiceCallback callback);
    // The online parameter, or the default while no parameter manager runs.
    std::string GetParam(ZTParamsType type, std::string_view defaultValue);
    int GetParam_Int(ZTParamsType type, int defaultValue);

    // Analytics: sent to every analytics adapter; false when there is none.
    bool Analystic_BuyItem(std::string_view itemName, int number, double price);
    bool Analystic_UseItem(std::string_view itemName, int number, double price);
    bool Analystic_BonusCount(int currency, int source);
    bool Analystic_PlayerLevel(int level);
    bool Analystic_StartLevel(std::string_view levelName);
    bool Analystic_FinishLevel(std::string_view levelName);
    bool Analystic_FailLevel(std::string_view levelName);
    bool Analystic_OpenPage(std::string_view pageName);
    bool Analystic_EventCount(std::string_view eventID);
    bool Analystic_EventCount(std::string_view eventID, std::string_view label);
    bool Analystic_EventCount(std::string_view eventID, const EventValues& eventValues);

    // The adapters' listeners: raise the facade's event of that kind, then log it.
    void BannerEventHandler(BannerEventType type, bool success);
    void InterEventHandler(InterEventType type, bool success);
    void VideoEventHandler(VideoEventType type, bool success);

    void Awake() override;
    void Update() override;

private:
    void Initial();
    void CreateCommonServices();
    void CreateAdapters(const SDKConfigData& config);
    template <class Call>
    bool ForEachAnalystic(Call call);
    eng::Routine CreateAdditionDataLater();

    std::deque<std::function<void()>> actionsQueue_;
    std::optional<SDKAdditionData> additionData_;
    std::vector<eng::Subscription> adapterListeners_;
};

}  // namespace zt
