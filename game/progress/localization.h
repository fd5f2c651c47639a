#pragma once
// The game's language and the translation of its Chinese texts. The game is written in Chinese;
// every other device language sees English, looked up by the Chinese text itself.
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "game/progress/language_config.h"

namespace vs {

enum class Language : int { Chinese = 0, English = 1 };

class Localization : public eng::Behaviour {
public:
    static constexpr const char* LanguageConfigPath = "Config/LanguageConfig";
    static constexpr const char* MissingEnglishLog = "缺少英文 : ";

    // The localisation of the active scene, if it has one; never creates it.
    static Localization* existing();

    // The platform's language code ("zh" or "en", from --lang or the locale) as a Language.
    static Language FromLanguageCode(std::string_view code);

    Language language = Language::Chinese;
    // The table's resource, loaded on creation into languageConfig.
    std::string languageConfigPath = LanguageConfigPath;
    LanguageConfig languageConfig;
    eng::Event<Language> onLanguageChanged;

    // key itself unless the language is English and the table knows it; a key the table lacks is
    // logged, so untranslated texts show up (in Chinese).
    std::string GetText(const std::string& chineseKey) const;
    void SetLanguage(Language value);

    void Awake() override;
};

// GetText of the localisation when there is one, else the key.
std::string Translate(const std::string& chineseKey);
// The same, with the text's "{0}" filled in by value.
std::string Translate(const std::string& chineseKey, std::string_view value);

}  // namespace vs
