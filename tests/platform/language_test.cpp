/*
 * Pins down how zh or en is chosen from an override and the locale variables. Each case passes a
 * small fake environment to ResolveLanguage and compares the returned code, so the machine's own
 * locale plays no part.
 */
#include "engine/platform/language.h"

#include <gtest/gtest.h>

#include "tests/platform/fake_environment.h"

namespace eng {
namespace {

struct LanguageCase {
    const char* name;
    // Empty leaves the choice to the variables.
    std::string overrideLanguage;
    std::map<std::string, std::string, std::less<>> variables;
    std::string expected;
};

class LanguageResolution : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageResolution, PicksChineseOnlyForZhLocales) {
    const LanguageCase& c = GetParam();
    EXPECT_EQ(ResolveLanguage(c.overrideLanguage, test::FakeEnvironment(c.variables)), c.expected);
}

// The order of precedence is override, LC_ALL, LC_MESSAGES, LANG, and the winner decides alone:
// LC_ALL=en_US.UTF-8 gives en although LANG is zh_CN.UTF-8. An empty LC_ALL is passed over. Case
// matters, so ZH_CN gives en, as do German, the C locale and no setting at all.
INSTANTIATE_TEST_SUITE_P(
    Table, LanguageResolution,
    ::testing::Values(LanguageCase{"NothingSetIsEnglish", "", {}, "en"},
                      LanguageCase{"LangChinese", "", {{"LANG", "zh_CN.UTF-8"}}, "zh"},
                      LanguageCase{"LangTaiwanChinese", "", {{"LANG", "zh_TW"}}, "zh"},
                      LanguageCase{"LangGerman", "", {{"LANG", "de_DE.UTF-8"}}, "en"},
                      LanguageCase{"CLocale", "", {{"LANG", "C"}}, "en"},
                      LanguageCase{"LcAllBeatsLang", "", {{"LC_ALL", "en_US.UTF-8"}, {"LANG", "zh_CN.UTF-8"}}, "en"},
                      LanguageCase{"LcMessagesBeatsLang", "", {{"LC_MESSAGES", "zh_CN"}, {"LANG", "en_GB"}}, "zh"},
                      LanguageCase{"LcAllBeatsLcMessages", "", {{"LC_ALL", "zh_HK"}, {"LC_MESSAGES", "fr_FR"}}, "zh"},
                      LanguageCase{"EmptyLcAllFallsThrough", "", {{"LC_ALL", ""}, {"LANG", "zh_CN"}}, "zh"},
                      LanguageCase{"UppercaseIsNotChinese", "", {{"LANG", "ZH_CN"}}, "en"},
                      LanguageCase{"OverrideEnglishBeatsChineseLocale", "en", {{"LC_ALL", "zh_CN"}}, "en"},
                      LanguageCase{"OverrideChineseBeatsEnglishLocale", "zh", {{"LANG", "en_US"}}, "zh"}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng
