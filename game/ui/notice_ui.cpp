/*
 * Opens a message window and closes it again from its one button. Show asks UIManager for the
 * window, finds the NoticeUI on it and fills in the texts; Start connects the button and OnClose
 * disconnects it.
 */
#include "game/ui/notice_ui.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/flow/window_names.h"
#include "game/progress/sound_manager.h"
#include "game/ui/ui_manager.h"

namespace vs {

// Null also comes back when the window does not open or carries no NoticeUI; the message is then
// dropped, so callers have to test the result.
NoticeUI* NoticeUI::Show(const std::string& message, const std::string& detail) {
    UIManager* manager = UIManager::existing();
    eng::GameObject* window = manager ? manager->ShowUI(WindowName::NoticeUI) : nullptr;
    NoticeUI* notice = window ? window->GetComponent<NoticeUI>() : nullptr;
    if (notice) notice->SetMessage(message, detail);
    return notice;
}

void NoticeUI::SetMessage(const std::string& message, const std::string& detail) {
    if (eng::Text* text = messageText.get()) text->SetText(message);
    if (eng::Text* text = detailText.get()) text->SetText(detail);
}

eng::Selectable* NoticeUI::DefaultButton() { return okButton.get(); }

void NoticeUI::Start() {
    if (eng::Button* button = okButton.get()) okClick_ = button->onClick.Listen([this] { OkButtonOnClick(); });
}

void NoticeUI::OnClose() { okClick_.Reset(); }

void NoticeUI::OkButtonOnClick() {
    PlayButtonSound();
    if (UIManager* manager = UIManager::existing()) manager->CloseUI();
}

}  // namespace vs
