/*
 * Keeps the picture in step with the language: Awake subscribes to changes and applies a language
 * other than Chinese at once.
 */
#include "game/ui/localization_image.h"

#include "engine/core/game_object.h"
#include "game/progress/localization.h"

namespace vs {

void LocalizationImage::Awake() {
    eng::Image::Awake();
    Localization* localization = Localization::existing();
    if (!localization) return;
    languageChanged_ = localization->onLanguageChanged.Listen([this](Language language) { Show(language); });
    if (localization->language != Language::Chinese) Show(localization->language);
}

// Any language besides these two would hide both pictures.
void LocalizationImage::Show(Language language) {
    if (eng::GameObject* english = englishImage.get()) english->SetActive(language == Language::English);
    gameObject().SetActive(language == Language::Chinese);
}

}  // namespace vs
