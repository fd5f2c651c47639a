/*
 * Runs the main menu from its first frame to its closing. Start wires the buttons, lets the three
 * map cards read their state and then locks or opens the match button from them; after that it
 * shows the counts and listens for their changes. The subscriptions are held in members, and
 * OnClose lets go of them. Runs start through StartRunFromMenu, while the other screens are opened
 * through UIManager or, for the ranking list, built inside the menu itself. A manager, camera or
 * template reference that is absent is passed over.
 */
#include "game/ui/menu/main_menu_ui.h"

#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/guarded.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/player_prefs.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/flow/game_manager.h"
#include "game/flow/window_names.h"
#include "game/progress/achievement_manager.h"
#include "game/progress/everyday_mission_manager.h"
#include "game/progress/game_save.h"
#include "game/progress/sound_manager.h"
#include "game/swing/camera_control.h"
#include "game/ui/menu/guide_display_ui.h"
#include "game/ui/menu/menu_start.h"
#include "game/ui/menu/select_scene_button.h"
#include "game/ui/ui_manager.h"

namespace vs {

// Static because the menu is built anew at each opening: a plain member would forget that the
// question was already asked.
bool MainMenuUI::isShowedRate = false;

namespace {

// Both limits must be passed, not just reached: at exactly 300 seconds or 5 plays the question
// still waits, and a sixth play lets it through.
constexpr double kRateAfterSeconds = 300;
constexpr double kRateAfterPlays = 5;

}  // namespace

void MainMenuUI::Start() {
    // Closed before its first frame (a quick start): it stays as it was built.
    if (closed_) return;
    WireButtons();
    const MapType maps[] = {MapType::Forest, MapType::Desert, MapType::Cavern};
    const eng::Ref<SelectSceneButton>* cards[] = {&forestButton, &desertButton, &cavernButton};
    // Init has to run before the lock check below. A card counts as open until Init has read the
    // save, so an earlier check could open the match button wrongly.
    for (int i = 0; i < 3; ++i) {
        SelectSceneButton* card = cards[i]->get();
        if (!card) continue;
        card->Init(maps[i]);
        unlocked_[i] = card->onUnlocked.Listen([this] { LockMatchUnlessEveryMapIsOpen(); });
    }
    if (const eng::Button* button = aiModeButton.get()) {
        // Taken before the first lock check, which may put graySprite on this same image; read
        // later, the grey face would be kept as the normal one.
        if (const auto* image = button->gameObject().GetComponent<eng::Image>()) matchSprite_ = image->sprite;
    }
    LockMatchUnlessEveryMapIsOpen();
    FollowTheCounts();
    // The match button and an open map card switch this off again before they start a run.
    if (CameraControl* camera = scene().Part<CameraControl>()) camera->SetBackgroundEffect(true);
    ShowFirstVisitGuide();
    AskForRatingOnce();
}

// Drops what Start subscribed to: buttons, cards and counts. If Start has not run yet the
// subscriptions are still empty, and closed_ then keeps Start from filling them.
void MainMenuUI::OnClose() {
    closed_ = true;
    for (eng::Subscription& click : clicks_) click.Reset();
    for (eng::Subscription& unlocked : unlocked_) unlocked.Reset();
    coinChanged_.Reset();
    diamondChanged_.Reset();
    missionReceived_.Reset();
    achievementReceived_.Reset();
}

void MainMenuUI::WireButtons() {
    // Row i of the table keeps its subscription in clicks_[i]. Table and array both have eight
    // places, so a new row needs a larger array.
    struct Wiring {
        eng::Button* button;
        void (MainMenuUI::*handler)();
        // The screen the button opens; the button is hidden while the game has none. Empty: always there.
        std::string_view window;
    };
    const Wiring wiring[] = {
        {settingButton.get(), &MainMenuUI::SettingButtonOnClick, WindowName::SettingUI},
        {shopButton.get(), &MainMenuUI::ShopButtonOnClick, WindowName::ShopUI},
        {aiModeButton.get(), &MainMenuUI::AiModeButtonOnClick, {}},
        {everydayMissionButton.get(), &MainMenuUI::EverydayMissionButtonOnClick,
         WindowName::EverydayMissionUI},
        {rankingListButton.get(), &MainMenuUI::RankingListButtonOnClick, WindowName::RankingListUI},
        {parameterEditButton.get(), &MainMenuUI::ParameterEditButtonOnClick, WindowName::ParameterEditUI},
        {saveEditButton.get(), &MainMenuUI::SaveEditButtonOnClick, WindowName::SaveEditUI},
        {achievementButton.get(), &MainMenuUI::AchievementButtonOnClick, WindowName::AchievementUI},
    };
    // Without a UIManager no window can be looked up, so the buttons that name one are hidden and
    // only the match button stays.
    const UIManager* windows = UIManager::existing();
    for (std::size_t i = 0; i < std::size(wiring); ++i) {
        eng::Button* button = wiring[i].button;
        if (!button) continue;
        const bool available = wiring[i].window.empty() || (windows && windows->HasWindow(wiring[i].window));
        button->gameObject().SetActive(available);
        // Copied out because the table is local to this call, while the listener runs long after
        // it.
        const auto handler = wiring[i].handler;
        clicks_[i] = button->onClick.Listen([this, handler] { (this->*handler)(); });
    }
}

void MainMenuUI::LockMatchUnlessEveryMapIsOpen() {
    // A missing card counts as a locked one. With forest and desert open and cavern locked,
    // allOpen ends false: the lock shows and the button stops responding.
    bool allOpen = true;
    for (const auto* card : {forestButton.get(), desertButton.get(), cavernButton.get()}) {
        allOpen = allOpen && card && card->isUnlock();
    }
    if (eng::GameObject* lock = lockIcon.get()) lock->SetActive(!allOpen);
    eng::Button* button = aiModeButton.get();
    if (!button) return;
    button->interactable = allOpen;
    // Either face may be null; the image then keeps the sprite it has.
    const auto& face = allOpen ? matchSprite_ : graySprite;
    if (auto* image = button->gameObject().GetComponent<eng::Image>(); image && face) image->sprite = face;
}

// The listeners run only on a later event, so the present values are shown as well; otherwise the
// texts would keep the template's content until something changed.
void MainMenuUI::FollowTheCounts() {
    if (GameSave* save = GameSave::existing()) {
        ShowCoins(save->coin());
        ShowDiamonds(save->diamond());
        coinChanged_ = save->onCoinChanged.Listen(eng::Guarded(Life(), [this](int coins) { ShowCoins(coins); }));
        diamondChanged_ =
            save->onDiamondChanged.Listen(eng::Guarded(Life(), [this](int diamonds) { ShowDiamonds(diamonds); }));
    }
    CheckMissionPrompt();
    if (EverydayMissionManager* missions = EverydayMissionManager::existing()) {
        missionReceived_ = missions->onMissionReceive.Listen(eng::Guarded(Life(), [this] { CheckMissionPrompt(); }));
    }
    CheckAchievementPrompt();
    if (AchievementManager* achievements = AchievementManager::existing()) {
        achievementReceived_ =
            achievements->onAchievementReceive.Listen(eng::Guarded(Life(), [this] { CheckAchievementPrompt(); }));
    }
}

void MainMenuUI::ShowCoins(int coins) {
    if (eng::Text* text = coinText.get()) text->SetText(std::to_string(coins));
}

// At 0 the counter is hidden, though its text is still written.
void MainMenuUI::ShowDiamonds(int diamonds) {
    if (eng::GameObject* counter = diamondCounter.get()) counter->SetActive(diamonds > 0);
    if (eng::Text* text = diamondText.get()) text->SetText(std::to_string(diamonds));
}

namespace {

// With a count of 0 the badge is hidden and the old number stays in the text; with 4 the badge
// shows and the text reads "4".
void ShowBadge(eng::GameObject* badge, eng::Text* text, int count) {
    if (badge) badge->SetActive(count > 0);
    if (text && count > 0) text->SetText(std::to_string(count));
}

}  // namespace

// Asks for the whole count each time instead of adjusting the last one, so repeated calls do no
// harm. No manager counts as 0 and hides the badge.
void MainMenuUI::CheckMissionPrompt() {
    const EverydayMissionManager* missions = EverydayMissionManager::existing();
    ShowBadge(missionPrompt.get(), missionPromptText.get(), missions ? missions->GetUnclaimedMissionNumber() : 0);
}

void MainMenuUI::CheckAchievementPrompt() {
    AchievementManager* achievements = AchievementManager::existing();
    ShowBadge(achievementPrompt.get(), achievementPromptText.get(),
              achievements ? achievements->GetNotReceivedNumber() : 0);
}

void MainMenuUI::ShowFirstVisitGuide() {
    GameSave* save = GameSave::existing();
    SelectSceneButton* card = firstMap();
    if (!save || !save->firstEnter() || !card || !card->button) return;
    // Cleared before the overlay is built, so the guide is tried on one visit only, whether or not
    // an overlay comes up.
    save->SetFirstEnter(false);
    GuideDisplayUI* overlay = GuideDisplayUI::Create(transform());
    auto* placement = card->gameObject().GetComponent<eng::RectTransform>();
    if (overlay && placement) overlay->ShowMainMenuGuide(*placement, *card->button);
}

void MainMenuUI::AskForRatingOnce() {
    if (isShowedRate) return;
    const GameSave* save = GameSave::existing();
    const eng::PlayerPrefs* prefs = scene().Service<eng::PlayerPrefs>();
    UIManager* windows = UIManager::existing();
    if (!save || !prefs || !windows || !windows->HasWindow(WindowName::RateUI)) return;
    if (scene().time().realtimeSinceStartup() <= kRateAfterSeconds) return;
    // A stored "Rate" value other than 0 rules the question out, in later launches too.
    if (save->stat(Period::Total, Stat::PlayNumber) <= kRateAfterPlays || prefs->GetInt("Rate", 0) != 0) return;
    // Set only after every condition holds, so a menu opened too early leaves the question to a
    // later opening.
    isShowedRate = true;
    windows->ShowUI(WindowName::RateUI);
}

void MainMenuUI::StartGameButtonOnClick() { StartRunFromMenu(); }

void MainMenuUI::AiModeButtonOnClick() {
    GameManager* gm = GameManager::existing();
    if (!gm) return;
    PlayButtonSound();
    // The mode is set before StartRunFromMenu, because that call already begins the run.
    gm->SetAIMode(true);
    if (CameraControl* camera = scene().Part<CameraControl>()) camera->SetBackgroundEffect(false);
    StartRunFromMenu();
}

namespace {

void OpenOnTop(std::string_view window) {
    if (UIManager* windows = UIManager::existing()) windows->ShowUI(window);
    PlayButtonSound();
}

}  // namespace

void MainMenuUI::SettingButtonOnClick() { OpenOnTop(WindowName::SettingUI); }
void MainMenuUI::AchievementButtonOnClick() { OpenOnTop(WindowName::AchievementUI); }
void MainMenuUI::EverydayMissionButtonOnClick() { OpenOnTop(WindowName::EverydayMissionUI); }
void MainMenuUI::ParameterEditButtonOnClick() { OpenOnTop(WindowName::ParameterEditUI); }
void MainMenuUI::SaveEditButtonOnClick() { OpenOnTop(WindowName::SaveEditUI); }

void MainMenuUI::ShopButtonOnClick() {
    // The shop takes the menu's place, unlike the windows of OpenOnTop, which come up over it.
    if (UIManager* windows = UIManager::existing()) windows->CloseAndShow(WindowName::ShopUI);
    PlayButtonSound();
}

// The first tap loads the list's template and builds it as a child of the menu; later taps only
// flip its visibility. If the template can't be loaded, rankingList stays empty and the next tap
// tries again.
void MainMenuUI::RankingListButtonOnClick() {
    if (eng::GameObject* panel = rankingList.get()) {
        panel->SetActive(!panel->activeSelf());
        return;
    }
    eng::Resources* resources = scene().Service<eng::Resources>();
    const std::string path = UIManager::TemplatePath(WindowName::RankingListUI);
    auto layout = resources ? resources->Load<eng::Template>(path) : nullptr;
    if (layout) rankingList = eng::Instantiate(scene(), *layout, &transform());
}

}  // namespace vs
