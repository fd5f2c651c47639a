/*
 * Starts the service layer and then passes the game's calls on to it. Awake claims the scene's
 * single facade place, reads the configuration, creates the common services and makes an adapter
 * for each selected unit that the factory can supply. Game calls look up the adapter or service at
 * the moment of the call, so one that is absent costs a false, a default or no action. Adapter
 * events take the opposite way: a listener attached during creation raises the facade's own event
 * and logs it. Work put in the action queue is run by Update.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Binding/SDKBinding.h"

#include <ctime>
#include <string>
#include <utility>

#include "ZTSDKPackage/Scripts/SDKFramework/Adapters/SDKRateUs.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Config/SDKConfigReader.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Config/SDKFactory.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Params/ZTParamManager.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/EngineAds.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/PangleAdNetwork.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Service/SDKService.h"
#include "ZTSDKPackage/Scripts/SDKFramework/Thread/UFThreadLoom.h"
#include "engine/core/game_object.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/resources/player_prefs.h"
#include "engine/resources/resources.h"

namespace zt {
namespace {

// The preference under this key holds the first day as text. Changing the key would make existing
// players count as new once more.
constexpr std::string_view kNewUserKey = "ZTNewUser";
constexpr std::string_view kNewUserEvent = "um_user_register";
// Uploads and both ranking queries use this one name, so that a score is sent to the same ranking
// that is read back.
constexpr std::string_view kRankingName = "normal";
constexpr float kAdditionDataDelay = 2;

// The local calendar day as year, month and day without separators. With a four-digit year that is
// 8 characters and a terminator, which fits the buffer of 16. The local time zone decides when the
// day changes.
std::string TodayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y%m%d", &local);
    return text;
}

// EventName is chosen by the enum type of the argument, so one template serves the three kinds of
// ad. A completed interstitial gives the line "OnInterClose  True".
template <class Type>
void LogAdapterEvent(Type type, bool success) {
    eng::Log::Info(std::string(EventName(type)) + "  " + (success ? "True" : "False"));
}

// A service of the layer on its own object, kept across scene loads, unless the scene runs one.
template <class T>
T& KeptService(eng::Scene& scene, const char* objectName) {
    // Looking in the scene first makes repeated calls harmless: a second selected ads unit gets
    // the networks that the first one created.
    if (T* running = scene.Part<T>()) return *running;
    eng::GameObject& object = scene.CreateObject(objectName);
    scene.DontDestroyOnLoad(object);
    return object.AddComponent<T>();
}

// Common path of the calls that need one adapter. The result says that an adapter was there and
// was called, not that the service succeeded. With no adapter, call does not run, so a callback it
// would have moved out is dropped uncalled and the caller must act on the false.
template <class Interface, class Call>
bool Forward(const AdapterRef<Interface>& adapter, Call call) {
    Interface* target = adapter.get();
    if (!target) return false;
    call(*target);
    return true;
}

}  // namespace

SDKBinding* SDKBinding::existing() { return eng::Scene::ActivePart<SDKBinding>(); }

bool SDKBinding::alreadyInitial() { return existing() != nullptr; }

// The claim comes first, because a second facade must not create services or adapters: it destroys
// its whole object and returns. The winner is marked to survive scene loads before anything is
// started on it.
void SDKBinding::Awake() {
    if (!scene().Claim<SDKBinding>(*this)) {
        scene().Destroy(&gameObject());
        return;
    }
    scene().DontDestroyOnLoad(gameObject());
    Initial();
    StartRoutine(CreateAdditionDataLater());
}

// The routine gives control back at the wait, so Awake does not block. Until it resumes,
// additionData() is an empty optional that callers have to test.
eng::Routine SDKBinding::CreateAdditionDataLater() {
    co_await eng::Seconds{kAdditionDataDelay};
    additionData_.emplace();
}

// Without the resource service there is no configuration to read, so neither the common services
// nor the adapters are made. The facade itself stays, and its adapter calls then answer false.
void SDKBinding::Initial() {
    eng::Resources* resources = scene().Service<eng::Resources>();
    if (!resources) return;
    const SDKConfigData config = SDKConfigReader::ReadConfigData(*resources);
    CreateCommonServices();
    CreateAdapters(config);
}

// Creates the services that do not depend on the configured units. The dispatcher comes before the
// client whose registration is started here. Guest login is started from the registration
// callback, and only on success. That callback holds the client by reference, which is why it is
// tied to the client's Life and not to the facade's.
void SDKBinding::CreateCommonServices() {
    eng::Scene& scene = this->scene();
    KeptService<UFThreadLoom>(scene, "UFThreadLoom");
    SDKService& client = KeptService<SDKService>(scene, "SDKService");
    // On the facade's own object, so that it is kept as long as the facade.
    if (!scene.Part<SDKRateUs>()) gameObject().AddComponent<SDKRateUs>();
    // A failed registration is not retried here; the next start tries again.
    client.startRegister(eng::Guarded(client.Life(), [&client](bool success, const std::string&) {
        if (success) client.loginWithGuest([](bool, const std::string&) {});
    }));
}

// Turns the configured units into adapters, in configuration order. Each theme other than
// analytics has fixed slots that are assigned even when the factory returns null, so with two
// selected units of one theme the later one decides what the slot holds. Initial is called right
// after creation, before the game can reach the adapter through the facade.
void SDKBinding::CreateAdapters(const SDKConfigData& config) {
    eng::Scene& scene = this->scene();
    // Builds the name handed to the factory from the unit's name and an optional ending. The
    // ending lets one ads unit name a separate class for each ad format.
    const auto className = [](const std::string& name, std::string_view format = {}) {
        return SDKFactory::GetSDKClassName(name + std::string(format));
    };
    for (const SDKUnitState& unit : config.GetAllSDKState()) {
        // A unit that is listed but not selected creates nothing, not even the networks of the ads
        // case.
        if (!unit.selected()) continue;
        switch (unit.sdkTheme) {
            case SDKPackageTheme::Analystic:
                if (auto adapter =
                        SDKFactory::CreateSceneInstance<IAnalysticManager>(scene, className(unit.sdkName), true)) {
                    adapter->Initial(unit.sdkInfo);
                    // Keyed by service name, so two units with different names both receive
                    // events, while a second unit with the same name replaces the first. A null
                    // adapter is not entered at all.
                    analysticSDKDic.insert_or_assign(unit.sdkName, adapter);
                }
                break;
            case SDKPackageTheme::Share:
                shareManager = SDKFactory::CreateSceneInstance<IShareManager>(scene, className(unit.sdkName), true);
                if (shareManager) shareManager->Initial(unit.sdkInfo);
                break;
            case SDKPackageTheme::Ads:
                // The stand-in networks every ad adapter loads from and falls back on.
                KeptService<pangle::PangleAdNetwork>(scene, "PangleAdNetwork");
                KeptService<EngineAds>(scene, "EngineAds");
                // The three formats are independent of each other. A unit named "Foo" with
                // interstitial and banner selected asks for the classes of "FooInter" and
                // "FooBanner" and leaves the video slot as it was.
                if (unit.interSelected()) {
                    interAdsManager = SDKFactory::CreateSceneInstance<IInterAdsManager>(
                        scene, className(unit.sdkName, "Inter"), true);
                    if (interAdsManager) {
                        interAdsManager->Initial(unit.sdkInfo);
                        // The subscription is stored in adapterListeners_, because the facade has
                        // to hold it for as long as it wants the events. The handler captures
                        // this, hence the tie to the facade's Life.
                        adapterListeners_.push_back(interAdsManager->AddListener(eng::Guarded(
                            Life(), [this](InterEventType type, bool success) { InterEventHandler(type, success); })));
                    }
                }
                if (unit.videoSelected()) {
                    videoAdsManager = SDKFactory::CreateSceneInstance<IVideoAdsManager>(
                        scene, className(unit.sdkName, "Video"), true);
                    if (videoAdsManager) {
                        videoAdsManager->Initial(unit.sdkInfo);
                        adapterListeners_.push_back(videoAdsManager->AddListener(eng::Guarded(
                            Life(), [this](VideoEventType type, bool success) { VideoEventHandler(type, success); })));
                    }
                }
                if (unit.bannerSelected()) {
                    bannerAdsManager = SDKFactory::CreateSceneInstance<IBannerAdsManager>(
                        scene, className(unit.sdkName, "Banner"), true);
                    if (bannerAdsManager) {
                        bannerAdsManager->Initial(unit.sdkInfo, 1);
                        adapterListeners_.push_back(bannerAdsManager->AddListener(eng::Guarded(
                            Life(),
                            [this](BannerEventType type, bool success) { BannerEventHandler(type, success); })));
                        // A banner starts hidden and appears when the game calls ShowBanner. The
                        // listener is already attached here, so a hide event raised by this call
                        // reaches the facade's listeners too.
                        bannerAdsManager->HideBanner();
                    }
                }
                break;
            case SDKPackageTheme::Feedback:
                feedbackManager =
                    SDKFactory::CreateSceneInstance<IFeedbackManager>(scene, className(unit.sdkName), true);
                if (feedbackManager) feedbackManager->Initial(unit.sdkInfo);
                break;
            case SDKPackageTheme::Leaderboard:
                gameCenterManager =
                    SDKFactory::CreateSceneInstance<IGameCenterManager>(scene, className(unit.sdkName), true);
                if (gameCenterManager) gameCenterManager->Initial(unit.sdkInfo);
                break;
            case SDKPackageTheme::Unidentify:
                // Logged and skipped: the loop goes on with the next unit, so one entry without a
                // usable theme does not stop the others.
                eng::Log::Error("SDKPackageTheme不存在该类型");
                break;
        }
    }
}

// Adds to the end without a lock, so it must be called on the main thread, like the rest of the
// facade.
void SDKBinding::QueueAction(std::function<void()> action) {
    actionsQueue_.push_back(std::move(action));
}

void SDKBinding::Update() {
    while (!actionsQueue_.empty()) {
        // The action is moved out and removed before it runs, so it may call QueueAction itself.
        // An action added that way is run by this same loop, after those already waiting, and not
        // a frame later. Empty functions are dropped.
        std::function<void()> action = std::move(actionsQueue_.front());
        actionsQueue_.pop_front();
        if (action) action();
    }
}

// A true result means that the request reached the adapter. Whether the reward is due is learned
// from the callback, so the game must not grant it on the return value.
bool SDKBinding::PlayVideo(ResultCallback callback) {
    return Forward(videoAdsManager, [&](IVideoAdsManager& ads) { ads.PlayVideo(std::move(callback)); });
}

bool SDKBinding::PlayVideo(ResultCallback callback, std::string_view args) {
    return Forward(videoAdsManager, [&](IVideoAdsManager& ads) { ads.PlayVideo(std::move(callback), args); });
}

// The pointer is tested before the adapter is asked, so a build without a video adapter reads as
// "no video ready". The interstitial and banner queries work the same way.
bool SDKBinding::VideoIsAvaliable() const {
    const IVideoAdsManager* ads = videoAdsManager.get();
    return ads && ads->VideoIsAvaliable();
}

bool SDKBinding::PlayInter(ResultCallback callback) {
    return Forward(interAdsManager, [&](IInterAdsManager& ads) { ads.PlayInter(std::move(callback)); });
}

bool SDKBinding::PlayInter(ResultCallback callback, std::string_view args) {
    return Forward(interAdsManager, [&](IInterAdsManager& ads) { ads.PlayInter(std::move(callback), args); });
}

bool SDKBinding::InterIsAvaliable() const {
    const IInterAdsManager* ads = interAdsManager.get();
    return ads && ads->InterIsAvaliable();
}

bool SDKBinding::ShowBanner() {
    // Does not use Forward, because the answer must also be false when the adapter exists but has
    // no banner ready; in that case the adapter is not asked to show anything.
    IBannerAdsManager* ads = bannerAdsManager.get();
    if (!ads || !ads->BannerIsAvaliable()) return false;
    ads->ShowBanner();
    return true;
}

void SDKBinding::HideBanner() {
    Forward(bannerAdsManager, [](IBannerAdsManager& ads) { ads.HideBanner(); });
}

bool SDKBinding::BannerIsAvaliable() const {
    const IBannerAdsManager* ads = bannerAdsManager.get();
    return ads && ads->BannerIsAvaliable();
}

bool SDKBinding::BannerIsShowing() const {
    const IBannerAdsManager* ads = bannerAdsManager.get();
    return ads && ads->BannerIsShowing();
}

bool SDKBinding::Share(ShareContentType contentType, ResultCallback callback) {
    return Forward(shareManager, [&](IShareManager& share) { share.Share(std::move(callback), contentType); });
}

bool SDKBinding::ShowFeedback() {
    return Forward(feedbackManager, [](IFeedbackManager& feedback) { feedback.ShowFeedback(); });
}

bool SDKBinding::GetUnreadCount(std::function<void(int)> callback) {
    return Forward(feedbackManager, [&](IFeedbackManager& feedback) { feedback.getUnreadCount(std::move(callback)); });
}

bool SDKBinding::ShowLeaderBoard() {
    return Forward(gameCenterManager, [](IGameCenterManager& board) { board.ShowLeaderBoard(); });
}

bool SDKBinding::SubmitScores(std::string_view leaderBoardID, std::int64_t scores) {
    return Forward(gameCenterManager, [&](IGameCenterManager& board) { board.SubmitScores(leaderBoardID, scores); });
}

bool SDKBinding::Review(ResultCallback callback) {
    if (SDKRateUs* rating = SDKRateUs::existing()) rating->Review(std::move(callback));
    return true;
}

bool SDKBinding::ReviewInApp() {
    if (SDKRateUs* rating = SDKRateUs::existing()) rating->RateInApp();
    return true;
}

// Reads the stored preference directly, so the answer does not depend on the rating service.
// Without a preference service the player counts as not having rated.
bool SDKBinding::AlreadyReview() const {
    const eng::PlayerPrefs* prefs = scene().Service<eng::PlayerPrefs>();
    return prefs && SDKAdditionData::AlreadyReview(*prefs);
}

bool SDKBinding::isNotchScreen() {
    const SDKRateUs* rating = SDKRateUs::existing();
    return rating && rating->isNotchScreen();
}

// The stored first day decides. With no stored day, today is saved, the registration event is sent
// and the answer is true. Later calls compare the two texts: equal on the same day gives true,
// different on another day gives false, and neither sends the event again. Without preferences the
// answer is false, since the first day could not be remembered.
bool SDKBinding::checkNewUser() {
    eng::PlayerPrefs* prefs = scene().Service<eng::PlayerPrefs>();
    if (!prefs) return false;
    const std::string today = TodayText();
    const std::string firstDay = prefs->GetString(kNewUserKey);
    if (!firstDay.empty()) return firstDay == today;
    prefs->SetString(kNewUserKey, today);
    // Kept at once: a first day forgotten by a crash would make every start a new user.
    prefs->SaveInBackground();
    // Goes through the analytics adapters, so it has to run after Awake has made them; an adapter
    // added later does not receive this event.
    Analystic_EventCount(kNewUserEvent);
    return true;
}

// The client is looked up at each call instead of being stored, so there is no pointer that could
// outlive it. The ranking calls below do the same.
void SDKBinding::GetServerTime(ServiceCallback callback) {
    if (SDKService* client = SDKService::existing()) client->getServerTime(std::move(callback));
}

void SDKBinding::uploadScore(std::string_view name, int headID, float score) {
    if (SDKService* client = SDKService::existing()) client->uploadRankInfo(name, headID, score, kRankingName);
}

void SDKBinding::todayRankInfo(ServiceCallback callback) {
    if (SDKService* client = SDKService::existing()) client->TodayRank(std::move(callback), kRankingName);
}

void SDKBinding::totalRankInfo(ServiceCallback callback) {
    if (SDKService* client = SDKService::existing()) client->TotalRank(std::move(callback), kRankingName);
}

// The default is returned as an own string, so the caller may keep the result after the viewed
// text is gone.
std::string SDKBinding::GetParam(ZTParamsType type, std::string_view defaultValue) {
    ZTParamManager* params = ZTParamManager::existing();
    return params ? params->GetParam(type, defaultValue) : std::string(defaultValue);
}

int SDKBinding::GetParam_Int(ZTParamsType type, int defaultValue) {
    ZTParamManager* params = ZTParamManager::existing();
    return params ? params->GetParam_Int(type, defaultValue) : defaultValue;
}

// Calls each analytics adapter that is present, in key order. An entry whose reference yields null
// is passed over and does not count: with two entries of which one is null, one call is made and
// the result is true. Arguments are captured by reference, which suffices because the calls happen
// before the method returns.
template <class Call>
bool SDKBinding::ForEachAnalystic(Call call) {
    bool any = false;
    for (const auto& entry : analysticSDKDic) {
        if (IAnalysticManager* analystic = entry.second.get()) {
            call(*analystic);
            any = true;
        }
    }
    return any;
}

bool SDKBinding::Analystic_BuyItem(std::string_view itemName, int number, double price) {
    return ForEachAnalystic([&](IAnalysticManager& a) { a.BuyItem(itemName, number, price); });
}

bool SDKBinding::Analystic_UseItem(std::string_view itemName, int number, double price) {
    return ForEachAnalystic([&](IAnalysticManager& a) { a.UseItem(itemName, number, price); });
}

bool SDKBinding::Analystic_BonusCount(int currency, int source) {
    return ForEachAnalystic([&](IAnalysticManager& a) { a.BonusCount(currency, source); });
}

bool SDKBinding::Analystic_PlayerLevel(int level) {
    return ForEachAnalystic([&](IAnalysticManager& a) { a.PlayerLevel(level); });
}

bool SDKBinding::Analystic_StartLevel(std::string_view levelName) {
    return ForEachAnalystic([&](IAnalysticManager& a) { a.StartLevel(levelName); });
}

bool SDKBinding::Analystic_FinishLevel(std::string_view levelName) {
    return ForEachAnalystic([&](IAnalysticManager& a) { a.FinishLevel(levelName); });
}

bool SDKBinding::Analystic_FailLevel(std::string_view levelName) {
    return ForEachAnalystic([&](IAnalysticManager& a) { a.FailLevel(levelName); });
}

bool SDKBinding::Analystic_OpenPage(std::string_view pageName) {
    return ForEachAnalystic([&](IAnalysticManager& a) { a.OpenPage(pageName); });
}

bool SDKBinding::Analystic_EventCount(std::string_view eventID) {
    return ForEachAnalystic([&](IAnalysticManager& a) { a.EventCount(eventID); });
}

bool SDKBinding::Analystic_EventCount(std::string_view eventID, std::string_view label) {
    return ForEachAnalystic([&](IAnalysticManager& a) { a.EventCount(eventID, label); });
}

bool SDKBinding::Analystic_EventCount(std::string_view eventID, const EventValues& eventValues) {
    return ForEachAnalystic([&](IAnalysticManager& a) { a.EventCount(eventID, eventValues); });
}

// Listeners run before the log line is written, so whatever they log themselves appears above it.
// The other two handlers keep this order.
void SDKBinding::BannerEventHandler(BannerEventType type, bool success) {
    onBannerEvent.Raise(type, success);
    LogAdapterEvent(type, success);
}

void SDKBinding::InterEventHandler(InterEventType type, bool success) {
    onInterEvent.Raise(type, success);
    LogAdapterEvent(type, success);
}

void SDKBinding::VideoEventHandler(VideoEventType type, bool success) {
    onVideoEvent.Raise(type, success);
    LogAdapterEvent(type, success);
}

}  // namespace zt
