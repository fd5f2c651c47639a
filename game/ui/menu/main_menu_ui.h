#pragma once
// The main menu, shown over the character hanging on its rope: the three map cards, the match
// button (open once every map is), the coins, and the buttons of the other screens. A button whose
// screen is not part of the game is hidden. It is built afresh every time it opens, so the cards
// always show the save as it is.
#include <memory>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/ui/ui_base.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace eng

namespace vs {

class SelectSceneButton;

class MainMenuUI : public UIBase {
public:
    eng::Ref<eng::Button> settingButton;
    eng::Ref<eng::Button> shopButton;
    eng::Ref<eng::Button> aiModeButton;
    eng::Ref<eng::Button> everydayMissionButton;
    eng::Ref<eng::Button> rankingListButton;
    eng::Ref<eng::Button> parameterEditButton;
    eng::Ref<eng::Button> saveEditButton;
    eng::Ref<eng::Button> achievementButton;
    eng::Ref<SelectSceneButton> forestButton;
    eng::Ref<SelectSceneButton> desertButton;
    eng::Ref<SelectSceneButton> cavernButton;
    // The match button's face while it is locked.
    std::shared_ptr<const eng::Sprite> graySprite;
    eng::Ref<eng::GameObject> lockIcon;
    eng::Ref<eng::GameObject> rankingList;
    eng::Ref<eng::Text> coinText;
    // Counts of what can be collected, over the missions and achievements buttons.
    eng::Ref<eng::GameObject> missionPrompt;
    eng::Ref<eng::Text> missionPromptText;
    eng::Ref<eng::GameObject> achievementPrompt;
    eng::Ref<eng::Text> achievementPromptText;
    // Beside the coins once the player has diamonds.
    eng::Ref<eng::GameObject> diamondCounter;
    eng::Ref<eng::Text> diamondText;
    // Asked once per launch of the game.
    static bool isShowedRate;

    // The first map's card, where a new player starts.
    SelectSceneButton* firstMap() const { return forestButton.get(); }

    void CheckMissionPrompt();
    void CheckAchievementPrompt();

    void StartGameButtonOnClick();
    void AiModeButtonOnClick();
    void SettingButtonOnClick();
    void ShopButtonOnClick();
    void AchievementButtonOnClick();
    void EverydayMissionButtonOnClick();
    void RankingListButtonOnClick();
    void ParameterEditButtonOnClick();
    void SaveEditButtonOnClick();

    void Start() override;
    void OnClose() override;

private:
    void WireButtons();
    // The match button responds, and shows its own face, only while every map is open.
    void LockMatchUnlessEveryMapIsOpen();
    void ShowFirstVisitGuide();
    void AskForRatingOnce();
    void ShowCoins(int coins);
    void ShowDiamonds(int diamonds);
    void FollowTheCounts();

    eng::Subscription clicks_[8];
    // A card bought while the menu is open may be the last map shut.
    eng::Subscription unlocked_[3];
    // The match button's face while it responds, as the template gave it.
    std::shared_ptr<const eng::Sprite> matchSprite_;
    eng::Subscription coinChanged_;
    eng::Subscription diamondChanged_;
    eng::Subscription missionReceived_;
    eng::Subscription achievementReceived_;
    bool closed_ = false;
};

}  // namespace vs
