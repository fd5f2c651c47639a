#pragma once
// A text widget whose text is the Chinese key: it shows the key's translation for the current
// language, and shows it again when the language changes. Reading text gives what is shown.
#include <string>

#include "engine/core/event.h"
#include "engine/ui/text.h"

namespace vs {

class LocalizationText : public eng::Text {
public:
    void SetText(std::string text) override;
    // The Chinese text as assigned.
    const std::string& key() const { return key_; }

    void Awake() override;

private:
    void Refresh();

    std::string key_;
    bool awake_ = false;
    eng::Subscription languageChanged_;
};

}  // namespace vs
