#pragma once
// A message on a panel with one button that closes it: the smallest full-screen window.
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
    eng::Ref<eng::Button> okButton;

    void SetMessage(const std::string& message);

    void Start() override;
    void OnClose() override;

private:
    void OkButtonOnClick();

    eng::Subscription okClick_;
};

}  // namespace vs
