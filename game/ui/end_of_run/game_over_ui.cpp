/*
 * Closes a finished run and shows its result, then handles the ways on from it: menu, restart,
 * doubling the coins and sharing. Start fills the texts from the RunResult that
 * GameManager::FinishRun returns, connects the buttons, reports the level and may play an
 * interstitial. left_ is the latch the handlers share: the first exit sets it, and later exits,
 * doublings and new shares are then ignored. Doubling and sharing finish later, through a video
 * callback and a routine, while OnClose ends the subscriptions and a running share.
 */
#include "game/ui/end_of_run/game_over_ui.h"

#include <string>
#include <utility>
#include <vector>

#include "ZTSDKPackage/Scripts/SDKFramework/Binding/SDKBinding.h"
#include "engine/core/check.h"
#include "engine/core/game_object.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/render/picture_writer.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flow/delay_utility.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_parameter.h"
#include "game/flow/window_names.h"
#include "game/progress/game_save.h"
#include "game/progress/localization.h"
#include "game/progress/sound_manager.h"
#include "game/ui/end_of_run/distance_figure.h"
#include "game/ui/end_of_run/result_share.h"
#include "game/ui/end_of_run/result_tip_ui.h"
#include "game/ui/notice_ui.h"
#include "game/ui/ui_manager.h"

namespace vs {

namespace {

constexpr const char* kRecordTitle = "新记录";
constexpr const char* kFirstPlaceTitle = "第 1 名";
// Translate puts the place into {0}, so place 3 reads "第 3 名".
constexpr const char* kPlaceTip = "第 {0} 名";
constexpr const char* kMatchLevel = "匹配模式";
constexpr const char* kNormalLevel = "普通模式";
constexpr int kScoreHeadId = 1;

void Show(eng::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// Belongs to no window: the tip comes whatever screen shows by then. The first announcement sets
// the scene's delay utility up.
void AnnouncePlaceLater(eng::Scene& scene, int delaySeconds, int place) {
    DelayUtility* delay = scene.Part<DelayUtility>();
    if (!delay) delay = &scene.CreateObject("DelayUtility").AddComponent<DelayUtility>();
    // Captures the number alone and looks the UI manager up when the delay ends, so it does not
    // depend on the result window still existing.
    delay->AddListener(static_cast<float>(delaySeconds), [place] {
        UIManager* manager = UIManager::existing();
        eng::GameObject* window = manager ? manager->ShowTipUI(WindowName::ResultTipUI) : nullptr;
        ResultTipUI* tip = window ? window->GetComponent<ResultTipUI>() : nullptr;
        if (tip) tip->Show(Translate(kPlaceTip, std::to_string(place)));
    });
}

}  // namespace

eng::Selectable* GameOverUI::DefaultButton() { return restartButton.get(); }

eng::Selectable* GameOverUI::BackButton() { return returnMainMenuButton.get(); }

void GameOverUI::Start() {
    GameManager* gm = GameManager::existing();
    SetInfo();
    const std::pair<eng::Button*, void (GameOverUI::*)()> handlers[] = {
        {returnMainMenuButton.get(), &GameOverUI::ReturnMainMenuButtonOnClick},
        {restartButton.get(), &GameOverUI::RestartButtonOnClick},
        {doubleButton.get(), &GameOverUI::DoubleButtonOnClick},
        {shareButton.get(), &GameOverUI::ShareButtonOnClick},
    };
    // The position in the table is also the slot in clicks_, so a new button needs a slot there as
    // well.
    for (std::size_t i = 0; i < std::size(handlers); ++i) {
        void (GameOverUI::*handler)() = handlers[i].second;
        if (eng::Button* button = handlers[i].first) clicks_[i] = button->onClick.Listen([this, handler] { (this->*handler)(); });
    }
    if (!gm) return;
    // Covers a restart that did not come from this window's own button, which would otherwise
    // leave the old result on screen.
    restarted_ = gm->onRestart.Listen(eng::Guarded(Life(), [this] { OnRunRestarted(); }));
    ReportFinishedLevel(gm->isAIMode());
    PlayInterstitialEveryFewRuns(gm->playCount());
}

void GameOverUI::OnClose() {
    for (eng::Subscription& click : clicks_) click.Reset();
    restarted_.Reset();
    // A share still being written when the run is left is no share: nothing is paid or told.
    if (share_) StopRoutine(share_);
}

// Leave() fails if a button here already started the exit, so the window is not closed twice.
// CloseUI takes no window, hence the check that this one is on top.
void GameOverUI::OnRunRestarted() {
    if (!Leave()) return;
    UIManager* manager = UIManager::existing();
    if (manager && manager->top() == &gameObject()) manager->CloseUI();
}

void GameOverUI::SetInfo() {
    GameManager* gm = GameManager::existing();
    if (!gm) return;
    // Taken by reference from the game manager, which keeps the result for later doubling and
    // sharing.
    const RunResult& result = gm->FinishRun();
    rewardCoin = result.coins;
    Show(distanceText.get(), DistanceFigure(result.tally.distance));
    ShowRewardCoin();
    // The best distance from before this run, so a new record appears next to the one it beat.
    Show(bestDistanceText.get(), DistanceFigure(result.bestBefore));
    // This text shows the run's highest combo, whatever its name suggests.
    Show(destroyObstacleText.get(), std::to_string(result.tally.maxCombo));
    Show(deathText.get(), std::to_string(result.todayDeaths));
    Show(specialThingText.get(), std::to_string(result.tally.specialThing));
    if (result.isMatch) {
        if (eng::Image* background = titleBG.get()) background->gameObject().SetActive(true);
    }
    if (result.place) ShowMatchPlace(*result.place);
    // Comes after the match place so that the record title replaces the first-place title when a
    // run earns both.
    if (result.record) CelebrateRecord(result.tally.distance);
}

void GameOverUI::ShowRewardCoin() { Show(coinText.get(), std::to_string(rewardCoin)); }

void GameOverUI::ShowMatchPlace(const MatchPlace& place) {
    // This branch shows a fixed first-place title without reading place.place, so announcedAtOnce
    // must be set for first place alone. Otherwise a place of 3 with a delay of 20 is announced 20
    // seconds later.
    if (place.announcedAtOnce) {
        Show(titletext.get(), kFirstPlaceTitle);
    } else {
        AnnouncePlaceLater(scene(), place.delaySeconds, place.place);
    }
}

void GameOverUI::CelebrateRecord(float distance) {
    Show(titletext.get(), kRecordTitle);
    if (eng::GameObject* burst = effect.get()) burst->SetActive(true);
    if (SoundManager* player = SoundManager::existing()) player->PlaySound(sound);
    StartRoutine(UploadScoreThenShowRanking(distance));
}

eng::Routine GameOverUI::UploadScoreThenShowRanking(float distance) {
    const GameSave* save = GameSave::existing();
    // Fire and forget: the game-server client reports how it went.
    if (zt::SDKBinding* sdk = zt::SDKBinding::existing(); sdk && save) {
        sdk->uploadScore(save->playerName(), kScoreHeadId, distance);
    }
    // A fixed pause that does not wait for the upload's answer; the ranking follows even when no
    // score could be sent.
    co_await eng::RealSeconds{1};
    ShowRankingList();
}

void GameOverUI::ShowRankingList() {
    // The window stack knows once whether the panel exists, so a record asks no file system.
    const UIManager* manager = UIManager::existing();
    eng::Resources* resources = scene().Service<eng::Resources>();
    if (!manager || !resources || !manager->HasWindow(WindowName::RankingListUI)) {
        // Static, so the missing panel is logged once per process and not again with each record.
        static bool told = false;
        if (!std::exchange(told, true)) {
            eng::Log::Info("没有排行榜面板: " + UIManager::TemplatePath(WindowName::RankingListUI));
        }
        return;
    }
    const auto panel = resources->Load<eng::Template>(UIManager::TemplatePath(WindowName::RankingListUI));
    // Created as a child of this window and not through the window stack, so top() and CloseUI do
    // not deal with it.
    if (panel) eng::Instantiate(scene(), *panel, &transform());
}

void GameOverUI::ReportFinishedLevel(bool isMatch) {
    zt::SDKBinding* sdk = zt::SDKBinding::existing();
    // A missing SDK counts as a failed report and is logged as one.
    const bool reported = sdk && sdk->Analystic_FinishLevel(isMatch ? kMatchLevel : kNormalLevel);
    eng::Log::Info(reported ? "友盟统计成功" : "友盟统计失败");
}

void GameOverUI::PlayInterstitialEveryFewRuns(int playCount) {
    // Plays on multiples of InterstitialEvery: if that were 3, after runs 3, 6 and 9. A count of 0
    // would pass too.
    if (playCount % InterstitialEvery != 0) return;
    zt::SDKBinding* sdk = zt::SDKBinding::existing();
    if (sdk && sdk->InterIsAvaliable()) sdk->PlayInter({});
}

// std::exchange returns the old value, so the first call gives true and later ones false. Call it
// only when really leaving, since nothing here sets left_ back.
bool GameOverUI::Leave() { return !std::exchange(left_, true); }

void GameOverUI::ReturnMainMenuButtonOnClick() {
    PlayButtonSound();
    if (!Leave()) return;
    if (GameManager* gm = GameManager::existing()) gm->ReturnToMainMenu();
}

void GameOverUI::RestartButtonOnClick() {
    PlayButtonSound();
    if (!Leave()) return;
    // left_ is already set and the window closed when Restart runs, so the restart event does not
    // lead OnRunRestarted to close another window.
    if (UIManager* manager = UIManager::existing()) manager->CloseUI();
    if (GameManager* gm = GameManager::existing()) gm->Restart();
}

void GameOverUI::DoubleButtonOnClick() {
    PlayButtonSound();
    const GameManager* gm = GameManager::existing();
    const RunResult* result = gm ? gm->runResult() : nullptr;
    // Checked before the video, so the player does not watch one for coins that were already
    // doubled.
    if (left_ || !result || result->doubled) return;
    zt::SDKBinding* sdk = zt::SDKBinding::existing();
    if (!sdk || !sdk->VideoIsAvaliable()) return;
    sdk->PlayVideo(eng::Guarded(Life(), [this](bool isSuccess) { PlayVideoCallback(isSuccess); }));
}

void GameOverUI::PlayVideoCallback(bool isSuccess) {
    GameManager* gm = GameManager::existing();
    // Asked again because the player may have left while the video played. DoubleRunCoins comes
    // last, so nothing is doubled after a failed video or an exit.
    if (!isSuccess || left_ || !gm || !gm->DoubleRunCoins()) return;
    if (eng::Button* button = doubleButton.get()) {
        button->interactable = false;
        // Greyed, so it does not look like a button that still works.
        constexpr eng::Color kUsed{0.62f, 0.62f, 0.62f, 1};
        if (auto* face = button->gameObject().GetComponent<eng::Image>()) face->color = kUsed;
    }
    const RunResult* result = gm->runResult();
    if (!VS_CHECK(result)) return;
    // Read back from the result instead of doubled here, so the window shows what the game manager
    // recorded.
    rewardCoin = result->coins;
    ShowRewardCoin();
}

void GameOverUI::ShareButtonOnClick() {
    PlayButtonSound();
    eng::Button* button = shareButton.get();
    // A hidden button means a share is running or has succeeded, so this check also stops a second
    // one.
    if (left_ || !button || !button->gameObject().activeSelf()) return;
    // Hidden before the picture is requested; Share brings it back only if writing fails.
    button->gameObject().SetActive(false);
    share_ = StartRoutine(Share(TakeSharePicture(scene())));
}

eng::Routine GameOverUI::Share(std::shared_ptr<const eng::PictureOutcome> picture) {
    // Capturing by reference is valid across the wait because the parameter lives in the routine's
    // own frame.
    co_await eng::Until{[&picture] { return picture->done(); }};
    GameManager* gm = GameManager::existing();
    // Asked for failed pictures as well; the game manager decides from the outcome whether the
    // share is paid.
    const bool paid = gm && gm->ShareRunResult(*picture);
    if (!picture->written()) {
        eng::Log::Warning("分享的图片没有写成: " + picture->problem());
        // Nothing was shared: the player may try again.
        if (eng::Button* button = shareButton.get()) button->gameObject().SetActive(true);
    }
    // Reached after success and failure alike, with ShareMessage choosing the text from the
    // outcome and the payment.
    NoticeUI::Show(ShareMessage(*picture, paid), picture->file().string());
}

}  // namespace vs
