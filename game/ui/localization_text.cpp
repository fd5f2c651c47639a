#include "game/ui/localization_text.h"

#include "game/progress/localization.h"

namespace vs {

void LocalizationText::SetText(std::string text) {
    key_ = std::move(text);
    // Templates assign their text before the widget wakes; it is translated once, on waking.
    if (awake_) Refresh();
}

void LocalizationText::Awake() {
    eng::Text::Awake();
    awake_ = true;
    if (Localization* localization = Localization::existing()) {
        languageChanged_ = localization->onLanguageChanged.Listen([this](Language) { Refresh(); });
    }
    Refresh();
}

void LocalizationText::Refresh() {
    std::string shown = key_.empty() ? std::string() : Translate(key_);
    if (shown != eng::Text::text()) eng::Text::SetText(std::move(shown));
}

}  // namespace vs
