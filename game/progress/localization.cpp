/*
 * Holds the current language and the translation table, and turns a Chinese text into the one to
 * show. Awake claims the shared instance, takes the language from the platform and loads the
 * table. GetText depends on both, and SetLanguage switches the language and tells the listeners.
 */
#include "game/progress/localization.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/platform/language.h"
#include "engine/platform/platform.h"
#include "engine/resources/resources.h"
#include "engine/resources/text_assets.h"
#include "game/progress/scene_instance.h"

namespace vs {
namespace {
SceneInstance<Localization> g_instance;
}  // namespace

Localization* Localization::instance() {
    return g_instance.GetOrCreate("Localization");
}

Localization* Localization::existing() {
    return g_instance.get();
}

Language Localization::FromLanguageCode(std::string_view code) {
    return code == eng::kChinese ? Language::Chinese : Language::English;
}

void Localization::Awake() {
    g_instance.Claim(*this);
    // Without a platform service the language keeps the value it had, Chinese by default.
    if (const eng::Platform* platform = scene().Service<eng::Platform>())
        language = FromLanguageCode(platform->language());
    eng::Resources* resources = scene().Service<eng::Resources>();
    // Loaded whatever the language is, so a later SetLanguage needs no loading. A missing table
    // leaves languageConfig as it was.
    if (auto table = resources ? resources->Load<eng::JsonAsset>(languageConfigPath) : nullptr) {
        languageConfig = LanguageConfig::FromJson(table->value);
    }
}

void Localization::OnDestroy() {
    g_instance.Release(*this);
}

std::string Localization::GetText(const std::string& chineseKey) const {
    if (language != Language::English) return chineseKey;
    if (const std::string* english = languageConfig.Find(chineseKey)) return *english;
    eng::Log::Warning(MissingEnglishLog + chineseKey);
    return chineseKey;
}

void Localization::SetLanguage(Language value) {
    if (value == language) return;
    // Set before the event, so a listener that calls GetText already gets the new language.
    language = value;
    onLanguageChanged.Raise(value);
}

std::string Translate(const std::string& chineseKey) {
    // Asks for the existing instance, so translating a text doesn't create an object in the scene.
    const Localization* localization = Localization::existing();
    return localization ? localization->GetText(chineseKey) : chineseKey;
}

}  // namespace vs
