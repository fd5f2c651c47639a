/*
 * Saves preferences to a JSON file in a data folder and reads them back through a second
 * PlayerPrefs, so that the file is tested and not just the memory. The constructor loads, which is
 * why the tests that prepare a damaged file write it first and clear the log just before
 * constructing. Damage is graded: one bad value costs only itself, a file that is no JSON object
 * is moved aside, and a file that cannot be read turns saving off. In each of these cases a single
 * log line is expected.
 */
#include "engine/resources/player_prefs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <limits>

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
    // Only the path is made here; the folder does not exist until a save or a test creates it.
    std::filesystem::path data = folder.path() / "data";
    LogCapture log;
};

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndReload) {
    {
        PlayerPrefs prefs(data);
        prefs.SetInt("coins", -42);
        prefs.SetFloat("volume", 0.1f);
        prefs.SetString("name", "忍者 \"Ninja\"\n");
        // Setting a key again with another type replaces the old entry, so the key must not come
        // back under both types.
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

TEST_F(PlayerPrefsTest, ABackgroundSaveReachesTheDiskAndNeverOvertakesALaterSave) {
    {
        PlayerPrefs prefs(data);
        prefs.SetString("id", "first");
        // This hands over a snapshot holding "first". The later Save must not be undone by it,
        // whether it has been written by then or is still waiting.
        EXPECT_TRUE(prefs.SaveInBackground());
        prefs.SetString("id", "second");
        EXPECT_TRUE(prefs.Save());
        // A separate object reads the disk, while prefs would answer from its own memory.
        EXPECT_EQ(PlayerPrefs(data).GetString("id"), "second") << "the waiting snapshot must not land last";
        prefs.SetInt("coins", 3);
        // Nothing waits for this save before the block ends, so the destructor has to finish it.
        EXPECT_TRUE(prefs.SaveInBackground());
    }
    EXPECT_EQ(PlayerPrefs(data).GetInt("coins"), 3) << "the last background save is written before the prefs go";
}

TEST_F(PlayerPrefsTest, ReadingAnotherTypeGivesTheDefault) {
    PlayerPrefs prefs(data);
    prefs.SetInt("int", 3);
    prefs.SetFloat("float", 2.5f);
    prefs.SetString("string", "4");
    // There is no conversion between types: the int 3 is not read as 3.0, and the string "4" below
    // is not parsed as a number.
    EXPECT_EQ(prefs.GetFloat("int", -1), -1);
    EXPECT_EQ(prefs.GetString("int", "d"), "d");
    EXPECT_EQ(prefs.GetInt("float", -1), -1);
    EXPECT_EQ(prefs.GetString("float", "d"), "d");
    EXPECT_EQ(prefs.GetInt("string", -1), -1);
    EXPECT_EQ(prefs.GetFloat("string", -1), -1);
    for (const char* key : {"int", "float", "string"}) EXPECT_TRUE(prefs.HasKey(key)) << key;
}

// Three sessions on the same file: the first stores a, b and c, the second drops a, and the third
// drops the rest. Each deletion is checked in memory and again after the next load.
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

TEST_F(PlayerPrefsTest, FileThatIsNoJsonObjectIsKeptAsideAndPrefsStartEmpty) {
    const char* corruptions[] = {
        "{\"int\": {\"coins\": 5",  // cut off mid-write
        "[1, 2, 3]",                // not an object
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

        // The counter goes up by one per round: the first file becomes .corrupt-1, and since that
        // is still there the second must become .corrupt-2.
        const auto aside = data / ("prefs.json.corrupt-" + std::to_string(++n));
        EXPECT_EQ(ReadFile(aside), std::optional<std::string>(corrupt)) << "earlier ones are not overwritten";
        // The bad file is moved, not copied, so its name is free again and saving can stay
        // enabled.
        EXPECT_FALSE(std::filesystem::exists(data / "prefs.json"));
        EXPECT_FALSE(prefs.savingDisabled());
    }
}

// A bad value costs that value: the other keys load, and nothing is set aside.
TEST_F(PlayerPrefsTest, BadEntriesAreSkippedOneByOne) {
    const struct {
        const char* name;
        const char* file;
        // The name the log line must mention: the key of the bad value or, in the last row, the
        // section that has the wrong shape.
        const char* lostKey;
    } cases[] = {
        {"non-finite float, as an old save wrote NaN", R"({"float": {"bad": null, "good": 0.5}, "int": {"n": 2}})", "bad"},
        {"float beyond the float range", R"({"float": {"bad": 1e300, "good": 0.5}, "int": {"n": 2}})", "bad"},
        {"text as an int", R"({"int": {"bad": "five", "n": 2}, "float": {"good": 0.5}})", "bad"},
        {"fraction as an int", R"({"int": {"bad": 2.5, "n": 2}, "float": {"good": 0.5}})", "bad"},
        {"section of the wrong shape", R"({"string": [1.5], "int": {"n": 2}, "float": {"good": 0.5}})", "string"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write("data/prefs.json", c.file);
        log.Clear();
        PlayerPrefs prefs(data);
        EXPECT_FALSE(prefs.HasKey(c.lostKey));
        // The good values sit partly in the bad entry's own section and partly in another, so
        // neither may be dropped along with it.
        EXPECT_EQ(prefs.GetInt("n"), 2);
        EXPECT_EQ(prefs.GetFloat("good"), 0.5f);
        ASSERT_EQ(log.lines().size(), 1u) << log.Text();
        EXPECT_THAT(log.lines()[0], HasSubstr(c.lostKey));
        EXPECT_FALSE(std::filesystem::exists(data / "prefs.json.corrupt-1"));
    }
}

TEST_F(PlayerPrefsTest, NonFiniteFloatIsRefusedAndTheFileSurvives) {
    {
        PlayerPrefs prefs(data);
        prefs.SetInt("kept", 4);
        prefs.SetFloat("volume", 0.25f);
        // JSON has no way to write NaN or an infinity, so they have to be stopped when they are
        // set, not when they are saved.
        for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()}) {
            prefs.SetFloat("volume", bad);
            prefs.SetFloat("fresh", bad);
        }
        EXPECT_EQ(prefs.GetFloat("volume"), 0.25f) << "the previous value stays";
        EXPECT_FALSE(prefs.HasKey("fresh"));
        // Three bad values for two keys: each refused call logs its own line.
        EXPECT_EQ(log.lines().size(), 6u) << log.Text();
        ASSERT_TRUE(prefs.Save());
    }
    // The six reports are cleared so that the check at the end sees only what the reload logs.
    log.Clear();
    PlayerPrefs reloaded(data);
    EXPECT_EQ(reloaded.GetInt("kept"), 4);
    EXPECT_EQ(reloaded.GetFloat("volume"), 0.25f);
    EXPECT_TRUE(log.lines().empty()) << log.Text();
}

TEST_F(PlayerPrefsTest, UnreadableFileIsNeverOverwritten) {
    const struct {
        const char* name;
        void (*make)(const std::filesystem::path&);
    } cases[] = {
        {"a folder in its place", [](const std::filesystem::path& file) { std::filesystem::create_directories(file / "x"); }},
        {"a FIFO in its place, which must not block", [](const std::filesystem::path& file) { ::mkfifo(file.c_str(), 0600); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The obstacle from the round before has to go, since a FIFO cannot be created where a
        // folder already stands.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        const std::filesystem::path file = data / PlayerPrefs::kFileName;
        c.make(file);
        log.Clear();
        PlayerPrefs prefs(data);
        // What is there could not be read and may still matter, so the object refuses to replace
        // it and gives a reason that names the file.
        EXPECT_TRUE(prefs.savingDisabled());
        EXPECT_THAT(prefs.savingDisabledReason(), HasSubstr("prefs.json"));
        ASSERT_EQ(log.lines().size(), 1u) << log.Text();
        prefs.SetInt("coins", 1);
        EXPECT_FALSE(prefs.Save());
        // Had Save written anyway, a regular file would now be here and the status would be Read.
        EXPECT_EQ(ReadFileContent(file).status, FileContent::Status::Unreadable) << "still not replaced";
    }
}

}  // namespace
}  // namespace eng
