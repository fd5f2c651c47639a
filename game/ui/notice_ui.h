#pragma once
// A message on a panel with one button that closes it: the smallest full-screen window. A detail
// line under the message (a file's path) shrinks to fit the panel's width.
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/ui/ui_base.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace vs {

class NoticeUI : public UIBase {
public:
    eng::Ref<eng::Text> messageText;
    eng::Ref<eng::Text> detailText;
    eng::Ref<eng::Button> okButton;

    // Opens the notice on top of the window stack with a message in the player's language; null
    // without a window stack.
    static NoticeUI* Show(const std::string& message, const std::string& detail);

    void SetMessage(const std::string& message, const std::string& detail);

    eng::Selectable* DefaultButton() override;
    void Start() override;
    void OnClose() override;

private:
    void OkButtonOnClick();

    eng::Subscription okClick_;
};

}  // namespace vs
