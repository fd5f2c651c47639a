/*
 * Shows a message and, through a click subscription made in Start, closes the top window of the
 * stack.
 */
#include "game/ui/notice_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/progress/sound_manager.h"
#include "game/ui/ui_manager.h"

namespace vs {

void NoticeUI::SetMessage(const std::string& message) {
    if (eng::Text* text = messageText.get()) text->SetText(message);
}

void NoticeUI::Start() {
    if (eng::Button* button = okButton.get()) okClick_ = button->onClick.Listen([this] { OkButtonOnClick(); });
}

// The window lives on while it fades, so dropping the subscription here keeps a second click from
// closing another window.
void NoticeUI::OnClose() { okClick_.Reset(); }

void NoticeUI::OkButtonOnClick() {
    if (SoundManager* sound = SoundManager::existing()) sound->PlayButtonSound();
    if (UIManager* manager = UIManager::existing()) manager->CloseUI();
}

}  // namespace vs
