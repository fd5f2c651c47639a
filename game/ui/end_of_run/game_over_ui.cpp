#include "game/ui/end_of_run/game_over_ui.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "ZTSDKPackage/Scripts/SDKFramework/Binding/SDKBinding.h"
#include "engine/core/game_object.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/delay_utility.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_parameter.h"
#include "game/progress/game_save.h"
#include "game/progress/localization.h"
#include "game/progress/sound_manager.h"
#include "game/ui/end_of_run/match_standings.h"
#include "game/ui/end_of_run/result_tip_ui.h"
#include "game/ui/end_of_run/run_result.h"
#include "game/ui/ui_manager.h"

namespace vs {
namespace {

constexpr const char* kRecordTitle = "新记录";
constexpr const char* kFirstPlaceTitle = "第 1 名";
constexpr const char* kPlaceTip = "第 {0} 名";
constexpr const char* kMatchLevel = "匹配模式";
constexpr const char* kNormalLevel = "普通模式";
constexpr int kScoreHeadId = 1;

void Show(eng::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void PlayButtonSound() {
    if (SoundManager* sound = SoundManager::existing()) sound->PlayButtonSound();
}

std::string PlaceTip(int place) {
    std::string tip = Translate(kPlaceTip);
    if (const auto slot = tip.find("{0}"); slot != std::string::npos) tip.replace(slot, 3, std::to_string(place));
    return tip;
}

// Belongs to no window: the tip comes whatever screen shows by then. The first announcement sets
// the scene's delay utility up.
void AnnouncePlaceLater(eng::Scene& scene, int delaySeconds, int place) {
    DelayUtility* delay = scene.Part<DelayUtility>();
    if (!delay) delay = &scene.CreateObject("DelayUtility").AddComponent<DelayUtility>();
    delay->AddListener(static_cast<float>(delaySeconds), [place] {
        UIManager* manager = UIManager::existing();
        eng::GameObject* window = manager ? manager->ShowTipUI(GameOverUI::ResultTipWindow) : nullptr;
        if (ResultTipUI* tip = window ? window->GetComponent<ResultTipUI>() : nullptr) tip->Show(PlaceTip(place));
    });
}

}  // namespace

eng::Selectable* GameOverUI::DefaultButton() { return restartButton.get(); }

eng::Selectable* GameOverUI::BackButton() { return returnMainMenuButton.get(); }

void GameOverUI::Start() {
    GameManager* gm = GameManager::existing();
    GameSave* save = GameSave::existing();
    SetInfo();
    const std::pair<eng::Button*, void (GameOverUI::*)()> handlers[] = {
        {returnMainMenuButton.get(), &GameOverUI::ReturnMainMenuButtonOnClick},
        {restartButton.get(), &GameOverUI::RestartButtonOnClick},
        {doubleButton.get(), &GameOverUI::DoubleButtonOnClick},
        {shareButton.get(), &GameOverUI::ShareButtonOnClick},
    };
    for (std::size_t i = 0; i < std::size(handlers); ++i) {
        void (GameOverUI::*handler)() = handlers[i].second;
        if (eng::Button* button = handlers[i].first) clicks_[i] = button->onClick.Listen([this, handler] { (this->*handler)(); });
    }
    if (gm) restarted_ = gm->onRestart.Listen(eng::Guarded(Life(), [this] { OnRunRestarted(); }));
    CountRun(gm, save);
    ReportFinishedLevel(gm);
    PlayInterstitialEveryFewRuns(gm);
}

void GameOverUI::OnClose() {
    for (eng::Subscription& click : clicks_) click.Reset();
    restarted_.Reset();
}

void GameOverUI::OnRunRestarted() {
    if (!PayOnLeaving()) return;
    UIManager* manager = UIManager::existing();
    if (manager && manager->top() == &gameObject()) manager->CloseUI();
}

void GameOverUI::SetInfo() {
    GameManager* gm = GameManager::existing();
    GameSave* save = GameSave::existing();
    const float distance = gm ? gm->distance() : 0;
    // Read before this run can change it.
    const float best = save ? save->totalBestDistance() : 0;
    rewardCoin = RewardCoin(distance, GameParameter::coinConversionRate);
    Show(distanceText.get(), DistanceFigure(distance));
    ShowRewardCoin();
    Show(bestDistanceText.get(), DistanceFigure(best));
    Show(destroyObstacleText.get(), std::to_string(gm ? gm->maxCombo : 0));
    Show(deathText.get(), std::to_string(save ? static_cast<long long>(save->stat(Period::Today, Stat::Death)) : 0));
    Show(specialThingText.get(), std::to_string(gm ? gm->specialThing() : 0));
    if (gm && gm->isAIMode) ShowMatchPlace(*gm, save);
    if (save && BeatsRecord(distance, save->todayBestDistance())) {
        eng::Log::Info("今日新纪录");
        save->SetTodayBestDistance(distance);
    }
    if (BeatsRecord(distance, best)) CelebrateRecord(distance);
}

void GameOverUI::ShowRewardCoin() { Show(coinText.get(), std::to_string(rewardCoin)); }

void GameOverUI::ShowMatchPlace(GameManager& gm, GameSave* save) {
    if (eng::Image* background = titleBG.get()) background->gameObject().SetActive(true);
    eng::Random* random = scene().Service<eng::Random>();
    if (!random) return;
    const std::vector<OpponentStanding> standings = CurrentStandings(gm);
    const MatchPlace result =
        DecideMatchPlace(ClassifyOpponents(gm.distance(), standings), GameParameter::aiCount, *random);
    if (result.announcedAtOnce) {
        Show(titletext.get(), kFirstPlaceTitle);
    } else {
        AnnouncePlaceLater(scene(), result.delaySeconds, result.place);
    }
    if (result.won() && save) save->AddStat(Stat::CompetitionFirst, 1);
}

void GameOverUI::CelebrateRecord(float distance) {
    eng::Log::Info("历史新纪录");
    Show(titletext.get(), kRecordTitle);
    if (eng::GameObject* burst = effect.get()) burst->SetActive(true);
    if (SoundManager* player = SoundManager::existing()) player->PlaySound(sound);
    GameSave* save = GameSave::existing();
    if (save) save->SetTotalBestDistance(distance);
    StartRoutine(UploadScoreThenShowRanking(distance));
}

eng::Routine GameOverUI::UploadScoreThenShowRanking(float distance) {
    const GameSave* save = GameSave::existing();
    // Fire and forget: the game-server client reports how it went.
    if (zt::SDKBinding* sdk = zt::SDKBinding::existing(); sdk && save) {
        sdk->uploadScore(save->playerName(), kScoreHeadId, distance);
    }
    co_await eng::RealSeconds{1};
    ShowRankingList();
}

void GameOverUI::ShowRankingList() {
    // The window stack knows once whether the panel exists, so a record asks no file system.
    const UIManager* manager = UIManager::existing();
    eng::Resources* resources = scene().Service<eng::Resources>();
    if (!manager || !resources || !manager->HasWindow(RankingListWindow)) {
        static bool told = false;
        if (!std::exchange(told, true)) {
            eng::Log::Info(std::string("没有排行榜面板: ") + UIManager::WindowsPath + RankingListWindow);
        }
        return;
    }
    const auto panel = resources->Load<eng::Template>(std::string(UIManager::WindowsPath) + RankingListWindow);
    if (panel) eng::Instantiate(scene(), *panel, &transform());
}

void GameOverUI::CountRun(const GameManager* gm, GameSave* save) {
    if (!save) return;
    save->AddStat(Stat::PlayNumber, 1);
    if (!gm || gm->mapType() == MapType::None) return;
    const int map = static_cast<int>(gm->mapType());
    save->AddMapPlayNumber(map, 1);
    if (save->GetMapBestDistance(map) < gm->distance()) save->SetMapBestDistance(map, gm->distance());
}

void GameOverUI::ReportFinishedLevel(const GameManager* gm) {
    zt::SDKBinding* sdk = zt::SDKBinding::existing();
    const bool reported = sdk && sdk->Analystic_FinishLevel(gm && gm->isAIMode ? kMatchLevel : kNormalLevel);
    eng::Log::Info(reported ? "友盟统计成功" : "友盟统计失败");
}

void GameOverUI::PlayInterstitialEveryFewRuns(GameManager* gm) {
    if (!gm) return;
    ++gm->playCount;
    if (gm->playCount % InterstitialEvery != 0) return;
    zt::SDKBinding* sdk = zt::SDKBinding::existing();
    if (sdk && sdk->InterIsAvaliable()) sdk->PlayInter({});
}

bool GameOverUI::PayOnLeaving() {
    if (paid_) return false;
    paid_ = true;
    if (GameSave* save = GameSave::existing()) save->AddCoin(rewardCoin);
    return true;
}

void GameOverUI::ReturnMainMenuButtonOnClick() {
    PlayButtonSound();
    if (!PayOnLeaving()) return;
    if (GameManager* gm = GameManager::existing()) gm->ReturnToMainMenu();
}

void GameOverUI::RestartButtonOnClick() {
    PlayButtonSound();
    if (!PayOnLeaving()) return;
    if (UIManager* manager = UIManager::existing()) manager->CloseUI();
    if (GameManager* gm = GameManager::existing()) gm->Restart();
}

void GameOverUI::DoubleButtonOnClick() {
    PlayButtonSound();
    if (doubled_ || paid_) return;
    zt::SDKBinding* sdk = zt::SDKBinding::existing();
    if (!sdk || !sdk->VideoIsAvaliable()) return;
    sdk->PlayVideo(eng::Guarded(Life(), [this](bool isSuccess) { PlayVideoCallback(isSuccess); }));
}

void GameOverUI::PlayVideoCallback(bool isSuccess) {
    if (!isSuccess || doubled_ || paid_) return;
    doubled_ = true;
    if (eng::Button* button = doubleButton.get()) {
        button->interactable = false;
        // Greyed, so it does not look like a button that still works.
        constexpr eng::Color kUsed{0.62f, 0.62f, 0.62f, 1};
        if (auto* face = button->gameObject().GetComponent<eng::Image>()) face->color = kUsed;
    }
    constexpr int kMost = std::numeric_limits<int>::max();
    rewardCoin = rewardCoin > kMost / 2 ? kMost : rewardCoin * 2;
    ShowRewardCoin();
}

void GameOverUI::ShareButtonOnClick() {
    PlayButtonSound();
    eng::Button* button = shareButton.get();
    if (!button || !button->gameObject().activeSelf()) return;
    button->gameObject().SetActive(false);
    if (GameSave* save = GameSave::existing()) save->AddCoin(ShareReward);
}

}  // namespace vs
