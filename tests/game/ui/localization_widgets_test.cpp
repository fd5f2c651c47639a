/*
 * Runs the text and picture widgets against a live Localization component whose table maps two
 * Chinese keys to English. The Chinese text is itself the key, so in Chinese a widget is expected
 * to show its key unchanged. The fixture starts every test in English. Tests then switch through
 * SetLanguage, which must reach widgets already in the scene, or write the language field before
 * any widget exists. The log capture separates a missing translation from a text that is simply
 * empty.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/progress/localization.h"
#include "game/ui/localization_image.h"
#include "game/ui/localization_text.h"
#include "tests/support/game_scene.h"
#include "tests/support/log_capture.h"

namespace vs {
namespace {

class LocalizationWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        localization.languageConfig = LanguageConfig({{"确定", "OK"}, {"返回", "Back"}});
        localization.language = Language::English;
    }
    LocalizationText& MakeText() { return game.scene.CreateObject("Label").AddComponent<LocalizationText>(); }

    testing::GameScene game;
    eng::test::LogCapture log;
    // Must stay below game: members are built in declaration order, and this initializer creates
    // its object in that scene.
    Localization& localization = game.scene.CreateObject("Localization").AddComponent<Localization>();
};

TEST_F(LocalizationWidgetsTest, AssignedKeysShowTheCurrentLanguageAndFollowItsChanges) {
    LocalizationText& text = MakeText();
    text.SetText("确定");
    EXPECT_EQ(text.text(), "OK");
    EXPECT_EQ(text.key(), "确定");

    localization.SetLanguage(Language::Chinese);
    EXPECT_EQ(text.text(), "确定");
    text.SetText("返回");
    EXPECT_EQ(text.text(), "返回");
    localization.SetLanguage(Language::English);
    EXPECT_EQ(text.text(), "Back");

    text.SetText("");
    EXPECT_EQ(text.text(), "");
    EXPECT_TRUE(log.lines().empty()) << "an empty text is no missing translation: " << log.Text();
}

TEST_F(LocalizationWidgetsTest, TemplateTextIsTranslatedOnceWhenTheWidgetWakes) {
    eng::GameObject& window = game.scene.CreateObject("Window");
    // The window is switched off before the component is added, so the widget does not wake until
    // its key has been assigned.
    window.SetActive(false);
    LocalizationText& text = window.AddComponent<LocalizationText>();
    text.SetText("不在表里");  // as a template assigns it, before waking
    EXPECT_TRUE(log.lines().empty());
    window.SetActive(true);
    EXPECT_EQ(text.text(), "不在表里");
    // A key without an English entry is shown as it stands. One log line means that one lookup
    // ran, on waking, and none in SetText.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"缺少英文 : 不在表里"});
}

TEST_F(LocalizationWidgetsTest, EnglishPictureReplacesTheChineseOneWhileTheLanguageIsNotChinese) {
    eng::GameObject& english = game.scene.CreateObject("Title EN");
    english.SetActive(false);
    eng::GameObject& chinese = game.scene.CreateObject("Title");
    chinese.SetActive(false);
    LocalizationImage& image = chinese.AddComponent<LocalizationImage>();
    image.englishImage = &english;
    chinese.SetActive(true);
    EXPECT_TRUE(english.activeSelf());
    EXPECT_FALSE(chinese.activeSelf());

    // The widget sits on the Chinese picture, which is inactive by now, so the language change
    // must reach it even while its own object is switched off.
    localization.SetLanguage(Language::Chinese);
    EXPECT_FALSE(english.activeSelf());
    EXPECT_TRUE(chinese.activeSelf());
}

TEST_F(LocalizationWidgetsTest, ChinesePictureStaysWhenTheGameIsChinese) {
    localization.language = Language::Chinese;
    eng::GameObject& english = game.scene.CreateObject("Title EN");
    english.SetActive(false);
    eng::GameObject& chinese = game.scene.CreateObject("Title");
    chinese.SetActive(false);
    chinese.AddComponent<LocalizationImage>().englishImage = &english;
    chinese.SetActive(true);
    EXPECT_FALSE(english.activeSelf());
    EXPECT_TRUE(chinese.activeSelf());
}

}  // namespace
}  // namespace vs
