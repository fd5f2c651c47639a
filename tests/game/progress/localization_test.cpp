/*
 * Checks the Chinese-to-English text lookup, the language switch with its event, the choice of
 * language from a locale or an override, and the parsing of the translation table. The scene tests
 * share a fixture with a hand-made table, while the parser tests feed in JSON text. Captured log
 * lines are part of the expected result, so a missing translation or a bad row has to be reported
 * as well as survived.
 */
#include "game/progress/localization.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/language.h"
#include "tests/platform/fake_environment.h"
#include "tests/support/game_scene.h"
#include "tests/support/log_capture.h"

namespace vs {
namespace {

class LocalizationTest : public ::testing::Test {
protected:
    // Assigns the language directly instead of calling SetLanguage, so a test chooses its starting
    // state without going through the change check. The table repeats one key on purpose, with
    // "OK" before "Sure".
    Localization& Make(Language language) {
        Localization& l = game.scene.CreateObject("Localization").AddComponent<Localization>();
        l.languageConfig = LanguageConfig({{"确定", "OK"}, {"购买", "Buy"}, {"确定", "Sure"}});
        l.language = language;
        return l;
    }

    testing::GameScene game;
    eng::test::LogCapture log;
};

TEST_F(LocalizationTest, GetTextTranslatesOnlyEnglishHitsAndLogsMisses) {
    struct Case {
        Language language;
        const char* key;
        const char* shown;
        bool logsMissing;
    };
    const Case cases[] = {
        {Language::English, "购买", "Buy", false},
        {Language::English, "确定", "OK", false},  // the first row of a key wins
        {Language::English, "金币不足", "金币不足", true},
        {Language::English, "", "", true},
        {Language::Chinese, "购买", "购买", false},
        {Language::Chinese, "金币不足", "金币不足", false},
    };
    Localization& localization = Make(Language::Chinese);
    for (const Case& c : cases) {
        localization.language = c.language;
        // Each case compares the whole log, so lines left by an earlier miss would fail the next
        // one.
        log.Clear();
        EXPECT_EQ(localization.GetText(c.key), c.shown) << c.key;
        const std::vector<std::string> expectedLog = {std::string("缺少英文 : ") + c.key};
        EXPECT_EQ(log.lines(), c.logsMissing ? expectedLog : std::vector<std::string>{}) << c.key;
    }
}

TEST_F(LocalizationTest, SetLanguageRaisesOnlyOnChange) {
    Localization& localization = Make(Language::Chinese);
    std::vector<Language> raised;
    auto subscription = localization.onLanguageChanged.Listen([&](Language l) { raised.push_back(l); });
    localization.SetLanguage(Language::Chinese);
    localization.SetLanguage(Language::English);
    localization.SetLanguage(Language::English);
    localization.SetLanguage(Language::Chinese);
    // Starting from Chinese, four calls raise two events: the first and third ask for the language
    // already set.
    EXPECT_EQ(raised, (std::vector<Language>{Language::English, Language::Chinese}));
}

TEST_F(LocalizationTest, SingleInstanceIsFoundAndExistingNeverCreates) {
    EXPECT_EQ(Localization::existing(), nullptr);
    Localization& first = Make(Language::Chinese);
    game.scene.CreateObject("Second").AddComponent<Localization>();
    // The second component does not displace the first. Only the first was given the table by
    // Make, so the "Buy" below also shows which instance Translate asks.
    EXPECT_EQ(Localization::existing(), &first);
    EXPECT_EQ(Translate("购买"), "购买");
    first.language = Language::English;
    EXPECT_EQ(Translate("购买"), "Buy");
}

TEST(LanguageChoice, ChineseLocalesShowChineseAndEveryOtherShowsEnglish) {
    struct Case {
        const char* lang;
        const char* override;
        Language expected;
    };
    const Case cases[] = {
        {"zh_CN.UTF-8", "", Language::Chinese},   {"zh_TW.UTF-8", "", Language::Chinese},
        {"zh_HK", "", Language::Chinese},         {"fr_FR.UTF-8", "", Language::English},
        {"en_US.UTF-8", "", Language::English},   {"fr_FR.UTF-8", "zh", Language::Chinese},
        {"zh_CN.UTF-8", "en", Language::English},
    };
    for (const Case& c : cases) {
        // The fake environment supplies LANG, so the machine's own locale plays no part. A
        // non-empty override beats it: "fr_FR.UTF-8" with "zh" gives Chinese.
        const std::string code = eng::ResolveLanguage(c.override, eng::test::FakeEnvironment({{"LANG", c.lang}}));
        EXPECT_EQ(Localization::FromLanguageCode(code), c.expected) << c.lang << " --lang " << c.override;
    }
}

TEST(LanguageConfigTest, ABadRowCostsOnlyThatRow) {
    eng::test::LogCapture log;
    const auto table = LanguageConfig::FromJson(nlohmann::json::parse(R"({"data": [
        {"chinese": "领取", "english": "Claim"},
        {"chinese": "已领取"},
        {"chinese": 3, "english": "Three"},
        "row",
        {"chinese": "未完成", "english": "Not Done"}
    ]})"));
    ASSERT_EQ(table.data().size(), 2u);
    EXPECT_EQ(*table.Find("领取"), "Claim");
    EXPECT_EQ(*table.Find("未完成"), "Not Done");
    EXPECT_EQ(table.Find("已领取"), nullptr);
    // One line for each dropped row: no English text, a number as the key, and a bare string.
    EXPECT_EQ(log.lines().size(), 3u) << log.Text();
}

TEST(LanguageConfigTest, ATableWithoutRowsTranslatesNothing) {
    for (const char* text : {"[]", "{}", R"({"data": 5})", "null"}) {
        eng::test::LogCapture log;
        EXPECT_TRUE(LanguageConfig::FromJson(nlohmann::json::parse(text)).data().empty()) << text;
        EXPECT_EQ(log.lines().size(), 1u) << text;
    }
}

}  // namespace
}  // namespace vs
