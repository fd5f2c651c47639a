#include "engine/resources/player_prefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/atomic_file.h"
#include "tests/resources/test_support.h"

namespace eng {
namespace {

using resources_test::LogCapture;
using resources_test::TempFolder;
using ::testing::HasSubstr;

class PlayerPrefsTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::filesystem::path data = folder.path() / "data";
    LogCapture log;
};

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndReload) {
    {
        PlayerPrefs prefs(data);
        prefs.SetInt("coins", -42);
        prefs.SetFloat("volume", 0.1f);
        prefs.SetString("name", "忍者 \"Ninja\"\n");
        prefs.SetInt("replaced", 1);
        prefs.SetString("replaced", "now text");
        EXPECT_TRUE(prefs.Save()) << "creates the data folder";
    }
    PlayerPrefs reloaded(data);
    EXPECT_EQ(reloaded.GetInt("coins"), -42);
    EXPECT_EQ(reloaded.GetFloat("volume"), 0.1f) << "floats come back bit for bit";
    EXPECT_EQ(reloaded.GetString("name"), "忍者 \"Ninja\"\n");
    EXPECT_EQ(reloaded.GetString("replaced"), "now text");
    EXPECT_FALSE(reloaded.HasKey("missing"));
    EXPECT_EQ(reloaded.GetInt("missing", 9), 9);
    EXPECT_TRUE(log.lines().empty()) << log.Text();
}

TEST_F(PlayerPrefsTest, ReadingAnotherTypeGivesTheDefault) {
    PlayerPrefs prefs(data);
    prefs.SetInt("int", 3);
    prefs.SetFloat("float", 2.5f);
    prefs.SetString("string", "4");
    EXPECT_EQ(prefs.GetFloat("int", -1), -1);
    EXPECT_EQ(prefs.GetString("int", "d"), "d");
    EXPECT_EQ(prefs.GetInt("float", -1), -1);
    EXPECT_EQ(prefs.GetString("float", "d"), "d");
    EXPECT_EQ(prefs.GetInt("string", -1), -1);
    EXPECT_EQ(prefs.GetFloat("string", -1), -1);
    for (const char* key : {"int", "float", "string"}) EXPECT_TRUE(prefs.HasKey(key)) << key;
}

TEST_F(PlayerPrefsTest, DeletionsAreSavedToo) {
    {
        PlayerPrefs prefs(data);
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        prefs.SetInt("c", 3);
        ASSERT_TRUE(prefs.Save());
    }
    {
        PlayerPrefs prefs(data);
        prefs.DeleteKey("a");
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_TRUE(prefs.HasKey("b"));
        ASSERT_TRUE(prefs.Save());
    }
    {
        PlayerPrefs prefs(data);
        EXPECT_FALSE(prefs.HasKey("a"));
        EXPECT_EQ(prefs.GetInt("c"), 3);
        prefs.DeleteAll();
        EXPECT_FALSE(prefs.HasKey("b"));
        ASSERT_TRUE(prefs.Save());
    }
    PlayerPrefs prefs(data);
    EXPECT_FALSE(prefs.HasKey("b"));
    EXPECT_FALSE(prefs.HasKey("c"));
}

TEST_F(PlayerPrefsTest, CorruptFileIsKeptAsideAndPrefsStartEmpty) {
    const char* corruptions[] = {
        "{\"int\": {\"coins\": 5",        // cut off mid-write
        "[1, 2, 3]",                      // not an object
        R"({"int": {"coins": "five"}})",  // wrong type
        R"({"float": [1.5]})",            // section of the wrong shape
    };
    int n = 0;
    for (const char* corrupt : corruptions) {
        SCOPED_TRACE(corrupt);
        folder.Write("data/prefs.json", corrupt);
        log.Clear();
        PlayerPrefs prefs(data);
        EXPECT_FALSE(prefs.HasKey("coins"));
        ASSERT_EQ(log.lines().size(), 1u) << log.Text();
        EXPECT_THAT(log.lines()[0], HasSubstr("prefs.json"));

        const auto aside = data / ("prefs.json.corrupt-" + std::to_string(++n));
        EXPECT_EQ(ReadFile(aside), std::optional<std::string>(corrupt)) << "earlier ones are not overwritten";
        EXPECT_FALSE(std::filesystem::exists(data / "prefs.json"));
    }
}

}  // namespace
}  // namespace eng
