/*
 * Shows the game's texts in the player's language, with the Chinese wording itself as the lookup
 * key. Awake takes the language from the platform and loads the table; GetText then searches that
 * table, and the free Translate functions reach it through the active scene's instance. With no
 * instance, or no row for the text, the caller gets the Chinese back, so no caller has to handle a
 * failure.
 */
#include "game/progress/localization.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/language.h"
#include "engine/platform/platform.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_assets.h"

namespace vs {

Localization* Localization::existing() { return eng::Scene::ActivePart<Localization>(); }

Language Localization::FromLanguageCode(std::string_view code) {
    return code == eng::kChinese ? Language::Chinese : Language::English;
}

void Localization::Awake() {
    scene().Claim<Localization>(*this);
    // With no platform service the language stays at its default, Chinese. The field is written
    // directly, so startup raises no onLanguageChanged.
    if (const eng::Platform* platform = scene().Service<eng::Platform>())
        language = FromLanguageCode(platform->language());
    eng::Resources* resources = scene().Service<eng::Resources>();
    if (auto table = resources ? resources->Load<eng::JsonAsset>(languageConfigPath) : nullptr) {
        languageConfig = LanguageConfig::FromJson(table->value);
    }
}

std::string Localization::GetText(const std::string& chineseKey) const {
    if (language != Language::English) return chineseKey;
    if (const std::string* english = languageConfig.Find(chineseKey)) return *english;
    eng::Log::Warning(MissingEnglishLog + chineseKey);
    return chineseKey;
}

void Localization::SetLanguage(Language value) {
    if (value == language) return;
    language = value;
    onLanguageChanged.Raise(value);
}

std::string Translate(const std::string& chineseKey) {
    const Localization* localization = Localization::existing();
    return localization ? localization->GetText(chineseKey) : chineseKey;
}

std::string Translate(const std::string& chineseKey, std::string_view value) {
    constexpr std::string_view kSlot = "{0}";
    std::string text = Translate(chineseKey);
    // Fills the first slot only: "{0} m" with "25" gives "25 m". A text without a slot comes back
    // unchanged.
    if (const auto slot = text.find(kSlot); slot != std::string::npos) text.replace(slot, kSlot.size(), value);
    return text;
}

}  // namespace vs
