/*
 * Checks the save file across launches: opening it from a template, changing values, writing them
 * in the background and reading them back through a new component. Each test works in its own
 * folder, and closing a save brings its pending changes to disk before the file is looked at.
 * Damage is done by editing the file's text between two launches; the tests then compare values,
 * log lines, the trouble told to the player and the files left behind. Two rules run through them:
 * a file that cannot be used is kept, and a single bad value costs only itself.
 */
#include "game/progress/game_save.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/platform/atomic_file.h"
#include "tests/support/game_scene.h"
#include "tests/support/log_capture.h"

namespace vs {
namespace {

// Reads the game's own template rather than a copy, so the defaults expected in these tests follow
// that resource.
std::string TemplateText() {
    return eng::ReadFile(std::filesystem::path(VINESWING_RESOURCES) / "Save/save.xml").value_or("");
}

// The folder is named after the running test, which keeps tests of this fixture out of each
// other's files. Tests with a table of cases call SetUp again per case to get an empty folder.
class GameSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::path(::testing::TempDir()) /
                 (std::string("vs_save_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted earlier run or the previous case of a table left behind.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    GameSave& Open(SaveFileAccess access = {}) { return OpenFrom(TemplateText(), std::move(access)); }
    // One call is one launch: a new component is created in the shared scene and opened on the
    // same folder. Close the previous save first when the new one has to see its last changes.
    GameSave& OpenFrom(const std::string& templateText, SaveFileAccess access = {}) {
        GameSave& save = game.scene.CreateObject("GameSave").AddComponent<GameSave>();
        log.Clear();  // waking without a platform logs; Open's own lines are what the tests check
        save.Open(folder, templateText, std::move(access));
        return save;
    }
    // The frame after Destroy carries the destruction out, and with it the save's last write. The
    // reference must not be used after this call.
    void Close(GameSave& save) {
        game.scene.Destroy(&save.gameObject());
        game.Frame();
    }
    // Saves written aside as broken, with their content.
    std::vector<std::string> KeptAside() const {
        std::vector<std::string> kept;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            // The end of the name varies, so the prefix is what identifies a kept file. Directory
            // order is unspecified, so a comparison with the result is dependable for at most one
            // kept file.
            if (entry.path().filename().string().starts_with("save.xml.broken-"))
                kept.push_back(eng::ReadFile(entry.path()).value_or(""));
        }
        return kept;
    }
    // ASSERT_TRUE inside a helper leaves the helper alone; the calling test records the failure
    // and runs on.
    void WriteFile(const std::string& text) { ASSERT_TRUE(eng::WriteFileAtomically(folder / "save.xml", text)); }
    std::string File() const { return eng::ReadFile(folder / "save.xml").value_or(""); }
    // The template with one edit: the first occurrence of `from` replaced by `to`.
    static std::string Edited(const std::string& from, const std::string& to, std::size_t after = 0) {
        std::string text = TemplateText();
        // The search begins at `after`, and text that is not found leaves the template unedited.
        // The caller's `from` therefore has to match the template to the letter.
        const auto at = text.find(from, after);
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    }
    // The file a fresh install writes, removed again.
    std::string FreshFile() {
        // Opening writes the file at once and closing ends the save's work on it, so the text read
        // next is complete.
        Close(Open());
        const std::string text = File();
        std::filesystem::remove(folder / "save.xml");
        return text;
    }
    // A statistic's value in a file that has it at 0, in the report section ("today_report").
    static std::string WithStat(std::string file, const std::string& section, const std::string& element,
                                const std::string& value) {
        const std::string zero = "<" + element + ">0</" + element + ">";
        // Both reports use the same element names, so the search starts at the section's opening
        // tag; otherwise an edit for the lifetime report would land in today's. A statistic that
        // the section does not keep has no element and leaves the text as it is, which lets
        // callers loop over the whole table.
        const auto at = file.find(zero, file.find("<" + section + ">"));
        if (at != std::string::npos) file.replace(at, zero.size(), "<" + element + ">" + value + "</" + element + ">");
        return file;
    }
    // A fresh file with a lifetime death count.
    std::string WithTotalDeaths(const std::string& deaths) {
        return WithStat(FreshFile(), "total_report", "death", deaths);
    }
    // Each report section of the file holds the statistics its period keeps, in table order, and
    // nothing else.
    static void ExpectReportsInTableOrder(const std::string& file) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(file.c_str()));
        // Walks the table and the XML siblings in step. A missing, extra or misplaced element
        // shifts the names that follow, so the first mismatch shows where the order breaks.
        for (const Period period : {Period::Today, Period::Total}) {
            const char* section = period == Period::Today ? "today_report" : "total_report";
            pugi::xml_node element = doc.child("root").child(section).first_child();
            for (const StatRow& row : kStatTable) {
                if (!KeptIn(row, period)) continue;
                EXPECT_STREQ(element.name(), row.element) << section;
                element = element.next_sibling();
            }
            // After the last kept row the walk must have run off the end; a node still there is
            // one the table does not know.
            EXPECT_FALSE(element) << section << " holds " << element.name();
        }
    }

    std::filesystem::path folder;
    testing::GameScene game;
    eng::test::LogCapture log;
};

// The file is there straight after Open, with no frame in between. Role 0 and rope 0 come owned
// from the template, role 1 does not.
TEST_F(GameSaveTest, FreshInstallWritesTheTemplateAtOnce) {
    GameSave& save = Open();
    EXPECT_TRUE(std::filesystem::exists(folder / "save.xml"));
    EXPECT_TRUE(save.firstEnter());
    EXPECT_FALSE(save.finishGuide());
    EXPECT_TRUE(save.GetRole(0));
    EXPECT_TRUE(save.GetRope(0));
    EXPECT_FALSE(save.GetRole(1));
    ExpectReportsInTableOrder(File());
}

TEST_F(GameSaveTest, ValuesSurviveAReload) {
    {
        GameSave& save = Open();
        save.SetCoin(120);
        // The role is marked as owned before it is selected, because a selected role that is not
        // owned reads as the template's after a reload.
        save.SetRole(3, true);
        save.SetCurrentRole(3);
        save.AddStat(Stat::Distance, 42.5f);
        save.AddStat(Stat::Death, 1);
        save.SetMapBestDistance(2, 77.25f);
        game.Frame();
        game.scene.Destroy(&save.gameObject());
        game.Frame();
    }
    // The first component is gone by now, so these values can come only from the file. Today's
    // death is still 1: opening a save does not by itself start a new day.
    GameSave& reloaded = Open();
    EXPECT_EQ(reloaded.coin(), 120);
    EXPECT_EQ(reloaded.currentRole(), 3);
    EXPECT_FLOAT_EQ(reloaded.stat(Period::Total, Stat::Distance), 42.5f);
    EXPECT_FLOAT_EQ(reloaded.stat(Period::Today, Stat::Death), 1);
    EXPECT_FLOAT_EQ(reloaded.GetMapBestDistance(2), 77.25f);
}

// Both setters get the value already held. Coin listeners hear that too, while role listeners hear
// real changes alone.
TEST_F(GameSaveTest, CoinAlwaysRaisesCurrentRoleOnlyOnChange) {
    GameSave& save = Open();
    int coins = 0, roles = 0;
    save.onCoinChanged.Subscribe([&](int) { ++coins; });
    save.onCurrentRoleChanged.Subscribe([&](int) { ++roles; });
    save.SetCoin(save.coin());
    save.SetCurrentRole(save.currentRole());
    EXPECT_EQ(coins, 1);
    EXPECT_EQ(roles, 0);
}

TEST_F(GameSaveTest, VolumesAreClamped) {
    GameSave& save = Open();
    save.SetBgmVolume(1.5f);
    EXPECT_EQ(save.bgmVolume(), 1);
    save.SetSoundVolume(-0.2f);
    EXPECT_EQ(save.soundVolume(), 0);
    // The save's routines can run only once a first frame has passed, so the write is given a
    // second one. Flush then waits for the background writer; without it the file could still hold
    // the old text.
    game.Frame();
    game.Frame();
    save.Flush();
    EXPECT_NE(File().find("<bgm_volume>1</bgm_volume>"), std::string::npos);
    EXPECT_NE(File().find("<sound_volume>0</sound_volume>"), std::string::npos);
}

// Neither role 9 nor the reward has an element in the template, and the defaults differ: a missing
// role reads as not owned, a missing reward as still to collect. Setting the reward to true marks
// it collected, so its getter then answers false.
TEST_F(GameSaveTest, OnDemandElementsAreCreatedLast) {
    GameSave& save = Open();
    EXPECT_FALSE(save.GetRole(9));
    save.SetRole(9, true);
    EXPECT_TRUE(save.GetRole(9));
    EXPECT_TRUE(save.GetAchievementReward(4)) << "never touched: still to collect";
    save.SetAchievementReward(4, true);
    EXPECT_FALSE(save.GetAchievementReward(4));
    // The first call creates the map's entry and the second has to find that same entry, giving 1
    // + 1 = 2.
    save.AddMapPlayNumber(1, 1);
    save.AddMapPlayNumber(1, 1);
    EXPECT_EQ(save.GetMapPlayNumber(1), 2);
}

TEST_F(GameSaveTest, AValueWhoseSectionTheTemplateLacksIsWrittenAsARealSection) {
    const std::string section = "<setting>";
    const std::string bare = TemplateText();
    const auto from = bare.find(section), to = bare.find("</setting>");
    ASSERT_NE(from, std::string::npos);
    // The cut runs from the opening tag to the end of the closing tag, so what remains is still
    // well-formed XML that merely lacks the section.
    GameSave& save = OpenFrom(bare.substr(0, from) + bare.substr(to + std::string("</setting>").size()));
    save.SetBgmVolume(0.25f);
    Close(save);
    // The result is parsed rather than searched as text, so the value has to sit in a proper
    // section under the root, not just appear somewhere in the file.
    pugi::xml_document written;
    ASSERT_TRUE(written.load_string(File().c_str())) << "the next launch can read the file";
    EXPECT_STREQ(written.child("root").child("setting").child("bgm_volume").text().get(), "0.25");
}

TEST_F(GameSaveTest, ChangesWithinAFrameMakeOneWriteInTheNextFrame) {
    GameSave& save = Open();
    game.Frame();  // the save's routines can run from now on
    // A fresh start has already written once, so the count is compared with this value and not
    // with zero.
    const int before = save.writeCount();
    const std::string file = File();
    for (int i = 0; i < 10; ++i) save.AddStat(Stat::Sprint, 1);
    // Flush waits for writes already handed over and does not start one for a change made in the
    // current frame. That is why the file is still the same here, and why the second Flush comes
    // after a frame.
    save.Flush();
    EXPECT_EQ(File(), file) << "nothing written within the frame";
    game.Frame();
    save.Flush();
    // Ten changes ended in one write, and that write holds their sum.
    EXPECT_EQ(save.writeCount(), before + 1);
    EXPECT_NE(File().find("<sprint>10</sprint>"), std::string::npos);
}

// The missing login streak marks the file as older and brings about the merge: old values are laid
// into the current template. Coins and date come across, the missing streak takes the template's
// 0, and the selected role comes back as 0.
TEST_F(GameSaveTest, OlderSaveIsMergedIntoTheTemplate) {
    std::string old = Edited("<continuous_login>0</continuous_login>", "");
    // Each count is the length of the text being replaced: 6 characters of opening tag, 1 digit
    // and 7 of closing tag make 14. A wrong count would cut into the neighbouring element and
    // break the file.
    old = old.replace(old.find("<coin>0</coin>"), 14, "<coin>345</coin>");
    old = old.replace(old.find("<current_role>0</current_role>"), 30, "<current_role>2</current_role>");
    old = old.replace(old.find("<date></date>"), 13, "<date>12/22/2026</date>");
    WriteFile(old);
    GameSave& save = Open();
    EXPECT_EQ(save.coin(), 345);
    EXPECT_EQ(save.continuousLogin(), 0);
    EXPECT_EQ(save.currentRole(), 0);
    EXPECT_EQ(save.date(), "12/22/2026") << "an empty template leaf still takes the old text";
}

// In this layout a role's element bears its display name, and this one has to arrive as role 2.
// The edit also takes away the element of role 0, so its ownership can come only from the
// template.
TEST_F(GameSaveTest, OldestLayoutRoleNamesMapOntoIds) {
    std::string old = Edited("<role_0>true</role_0>", "<哪吒三太子>true</哪吒三太子>");
    old = old.replace(old.find("<login>0</login>"), 16, "");  // forces the merge
    WriteFile(old);
    GameSave& save = Open();
    EXPECT_TRUE(save.GetRole(2));
    EXPECT_TRUE(save.GetRole(0)) << "the default role stays owned";
}

TEST_F(GameSaveTest, UnparsableFilesAreKeptAsideAndTheTemplateStarts) {
    // The second text is well-formed XML, yet it holds next to nothing of a save and is treated
    // like the other two: coins read 0, not 5.
    for (const std::string& broken : {std::string("<root><coin>5</coin"), std::string("<root><coin>5</coin></root>"),
                                      std::string("not xml at all")}) {
        SCOPED_TRACE(broken);
        // An empty folder per case; otherwise the copy kept by the previous case would be counted
        // below.
        SetUp();
        WriteFile(broken);
        GameSave& save = Open();
        EXPECT_EQ(save.coin(), 0);
        EXPECT_FALSE(save.savingDisabled());
        // The old bytes survive under the new name, while the file now in their place is written
        // from the template.
        EXPECT_EQ(KeptAside(), std::vector<std::string>{broken});
        EXPECT_NE(File().find("<root>"), std::string::npos);
        ASSERT_EQ(log.lines().size(), 1u) << log.Text();
        EXPECT_NE(log.lines()[0].find("kept as \""), std::string::npos) << log.lines()[0];
        // TakeTrouble hands the trouble over and clears it, so a second call gives nullopt. The
        // path in it has to lead to the kept copy, which is why the file is read through it.
        const std::optional<SaveTrouble> told = save.TakeTrouble();
        ASSERT_TRUE(told) << "the player hears where the old file went";
        EXPECT_EQ(told->kind, SaveTrouble::Kind::KeptAside);
        EXPECT_EQ(eng::ReadFile(told->file), broken) << told->file;
        EXPECT_EQ(save.TakeTrouble(), std::nullopt) << "once";
        Close(save);
    }
}

// With the rename refused, the broken file is the player's only copy. The save then turns writing
// off instead of replacing it, so neither the coin change nor the close touches the file.
TEST_F(GameSaveTest, BrokenFileThatCannotBeKeptAsideIsNotOverwritten) {
    const std::string broken = "<root><coin>5</coin";
    WriteFile(broken);
    // The file operations are passed in as functions. Only the rename is replaced here, so the
    // broken text is still read from disk.
    SaveFileAccess renameFails;
    renameFails.rename = [](const std::filesystem::path&, const std::filesystem::path&) {
        return std::make_error_code(std::errc::read_only_file_system);
    };
    GameSave& save = Open(renameFails);
    EXPECT_EQ(save.coin(), 0) << "plays on from the template";
    EXPECT_TRUE(save.savingDisabled());
    ASSERT_EQ(log.lines().size(), 1u) << log.Text();
    EXPECT_EQ(log.lines()[0].find("kept as \""), std::string::npos) << "must not claim a copy: " << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("could not be moved aside"), std::string::npos) << log.lines()[0];
    // No copy was made, so the trouble names the original path.
    EXPECT_EQ(save.TakeTrouble(), (SaveTrouble{SaveTrouble::Kind::LeftAlone, folder / "save.xml"}));
    save.SetCoin(9);
    Close(save);
    EXPECT_EQ(File(), broken);
    EXPECT_TRUE(KeptAside().empty());
}

// A save that exists but cannot be read: playing goes on without saving, and the file stays as it is.
TEST_F(GameSaveTest, UnreadableSaveIsNeverReplaced) {
    // Made before the loop, because the helper opens, closes and removes a save of its own in this
    // folder.
    const std::string deaths = WithTotalDeaths("452");
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        SaveFileAccess access;
    } cases[] = {
        {"a folder in its place", [](const auto& file) { std::filesystem::create_directories(file / "inside"); }, {}},
        {"a FIFO in its place, which must not block", [](const auto& file) { ::mkfifo(file.c_str(), 0600); }, {}},
        {"an I/O error",
         [&](const auto& file) { ASSERT_TRUE(eng::WriteFileAtomically(file, deaths)); },
         {[](const std::filesystem::path&) {
              // The file on disk is intact and holds the 452 deaths; only the reader given to the
              // save fails. The rename next to it is taken from a default object, so it remains
              // the real one.
              return eng::FileContent{eng::FileContent::Status::Unreadable, {}, "Input/output error"};
          },
          SaveFileAccess().rename}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const std::filesystem::path file = folder / "save.xml";
        c.make(file);
        // Taken with the real reader, so in the third case it holds the file's content. The same
        // reading after closing has to match in status and bytes, which shows that the save left
        // the object alone.
        const eng::FileContent before = eng::ReadFileContent(file);
        GameSave& save = Open(c.access);
        EXPECT_TRUE(save.savingDisabled());
        EXPECT_NE(save.savingDisabledReason().find("save.xml"), std::string::npos) << save.savingDisabledReason();
        ASSERT_EQ(log.lines().size(), 1u) << log.Text();
        EXPECT_NE(log.lines()[0].find("without saving"), std::string::npos) << log.lines()[0];
        EXPECT_TRUE(save.firstEnter()) << "plays on from the template";
        EXPECT_EQ(save.TakeTrouble(), (SaveTrouble{SaveTrouble::Kind::LeftAlone, file}));
        // Two changes and a frame would normally be enough for a write; with saving disabled the
        // count has to stay at 0.
        save.AddStat(Stat::Death, 1);
        save.SetCoin(3);
        game.Frame();
        EXPECT_EQ(save.writeCount(), 0);
        EXPECT_EQ(save.TakeTrouble(), std::nullopt) << "told once, and no write failed: none was made";
        Close(save);
        const eng::FileContent after = eng::ReadFileContent(file);
        EXPECT_EQ(after.status, before.status);
        EXPECT_EQ(after.bytes, before.bytes);
        EXPECT_TRUE(KeptAside().empty());
    }
    // The folder is still that of the last case, whose file could be read all along.
    EXPECT_EQ(eng::ReadFile(folder / "save.xml"), deaths) << "452 deaths still there";
}

// A save that cannot be written loses the play's progress: the player hears it once, whether the
// first write fails at a fresh start or during play.
TEST_F(GameSaveTest, ASaveThatCannotBeWrittenIsToldOnce) {
    // The save's link points into this folder. While the folder is missing, a write through the
    // link has nowhere to go and fails, without any change of file permissions.
    const std::filesystem::path gone = folder / "unmounted";
    const struct {
        const char* name;
        bool savedBefore;  // the linked save exists at the start, and its folder goes during play
    } cases[] = {{"a fresh start into a folder that is gone", false}, {"a folder that goes during play", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.savedBefore) {
            // The helper writes and removes a file at the save's own path, so it has to run before
            // the link takes that name.
            const std::string saved = WithTotalDeaths("3");
            std::filesystem::create_directories(gone);
            ASSERT_TRUE(eng::WriteFileAtomically(gone / "save.xml", saved));
        }
        // A relative target is resolved from the folder that holds the link, so it leads into the
        // folder above.
        std::filesystem::create_symlink("unmounted/save.xml", folder / "save.xml");
        GameSave& save = Open();
        int raised = 0;
        // Subscribing comes after Open, so a failure during Open is not counted. At the fresh
        // start the event count therefore stays 0, although the trouble is waiting to be taken.
        save.onTrouble.Subscribe([&] { ++raised; });
        if (c.savedBefore) {
            EXPECT_EQ(save.stat(Period::Total, Stat::Death), 3);
            EXPECT_EQ(save.TakeTrouble(), std::nullopt) << "nothing went wrong yet";
            // Removing the target folder breaks the next write, while the values already loaded
            // stay in memory.
            std::filesystem::remove_all(gone);
            save.SetCoin(5);
            game.Frame();
            save.Flush();
            EXPECT_EQ(raised, 1);
        }
        // The same trouble in both cases: from the write made by Open at the fresh start, from the
        // coin change in the other. It names the link's path, not the target's.
        EXPECT_EQ(save.TakeTrouble(), (SaveTrouble{SaveTrouble::Kind::NotWritten, folder / "save.xml"}));
        save.SetCoin(6);
        game.Frame();
        save.Flush();
        EXPECT_EQ(save.TakeTrouble(), std::nullopt) << "a second failed write is no news";
        EXPECT_EQ(raised, c.savedBefore ? 1 : 0);
        Close(save);
    }
}

// Renaming a new file over the link would turn it into a plain file and leave the synced one
// behind. The write has to reach the link's target, where 7 + 1 = 8 deaths are found, and the link
// has to remain a link.
TEST_F(GameSaveTest, LinkedSaveWritesThroughTheLink) {
    const std::filesystem::path real = folder / "synced" / "real-save.xml";
    std::filesystem::create_directories(real.parent_path());
    ASSERT_TRUE(eng::WriteFileAtomically(real, WithTotalDeaths("7")));
    std::filesystem::create_symlink("synced/real-save.xml", folder / "save.xml");
    GameSave& save = Open();
    EXPECT_EQ(save.stat(Period::Total, Stat::Death), 7);
    save.AddStat(Stat::Death, 1);
    Close(save);
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "save.xml"));
    EXPECT_NE(eng::ReadFile(real).value_or("").find("<death>8</death>"), std::string::npos);
}

// The number after the tmp part of the name is a process id. Open removes a leftover whose process
// no longer exists, and still creates its own save beside it.
TEST_F(GameSaveTest, TemporaryFilesOfInterruptedWritesAreRemovedAtOpen) {
    // 2^22 + 1 lies beyond the kernel's largest process id, so no process has it.
    const std::filesystem::path stale = folder / ".save.xml.tmp-4194305-3";
    ASSERT_TRUE(eng::WriteFileAtomically(stale, "<root>half"));
    Open();
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(folder / "save.xml"));
}

// Counts may pass through neither a 32-bit int nor a float: 2147483647 + 1 overflows the first,
// and 16777217, which is 2^24 + 1, cannot be held by the second. The upper end is 2^63 - 1. Adding
// 5 to 9223372036854775806 stops there, and a stored number of twenty digits is read as that
// limit.
TEST_F(GameSaveTest, CountsStayWholeAndSaturate) {
    const struct {
        const char* stored;
        int add;
        double expected;
        const char* written;
    } cases[] = {
        {"2147483647", 1, 2147483648.0, "<death>2147483648</death>"},
        {"16777217", 1, 16777218.0, "<death>16777218</death>"},
        {"9223372036854775806", 5, 9223372036854775807.0, "<death>9223372036854775807</death>"},
        {"99999999999999999999", 1, 9223372036854775807.0, "<death>9223372036854775807</death>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        SetUp();
        WriteFile(WithTotalDeaths(c.stored));
        GameSave& save = Open();
        // Added one at a time, so the lifetime count meets its limit and is then pushed against it
        // again. Today's count starts at 0 and simply ends at the number of additions.
        for (int i = 0; i < c.add; ++i) save.AddStat(Stat::Death, 1);
        EXPECT_EQ(save.stat(Period::Total, Stat::Death), c.expected);
        EXPECT_EQ(save.stat(Period::Today, Stat::Death), c.add);
        Close(save);
        // A double cannot tell the largest counts apart, so the comparisons above are coarse near
        // the limit. The digits in the file show the exact count.
        EXPECT_NE(File().find(c.written), std::string::npos) << File();
    }
}

// Each statistic as its row says: read from its own elements, added to (a count drops the
// fraction, an amount keeps it), cleared by the day change, saturated and written back.
TEST_F(GameSaveTest, EveryStatisticFollowsItsTableRow) {
    // What a row of the table should show at each step, in one set for counts and one for amounts.
    struct ByType {
        const char* today;
        const char* total;
        double todayAfterAdding, totalAfterAdding;
        double saturated;
        const char* saturatedText;
    };
    // The test adds 1.5. A count takes 1 of it, so 3 becomes 4 and 5 becomes 6; an amount takes
    // all of it, so 2.5 becomes 4 and 7.25 becomes 8.75. At the top a count stops at 2^63 - 1 and
    // an amount at the largest float, which is written with seven digits.
    const ByType count{"3", "5", 4, 6, 9223372036854775807.0, "9223372036854775807"};
    const ByType amount{"2.5", "7.25", 4, 8.75, std::numeric_limits<float>::max(), "3.402823e+38"};
    const std::string fresh = FreshFile();
    for (const StatRow& row : kStatTable) {
        SCOPED_TRACE(row.element);
        const ByType& e = row.type == StatType::Count ? count : amount;
        // A period that does not keep the statistic has to read 0, whatever was added or set.
        const auto kept = [&](Period period, double value) { return KeptIn(row, period) ? value : 0; };
        SetUp();
        // For a period without the element the edit changes nothing, so every row can go through
        // the same two calls.
        WriteFile(
            WithStat(WithStat(fresh, "today_report", row.element, e.today), "total_report", row.element, e.total));
        GameSave& save = Open();
        EXPECT_EQ(save.stat(Period::Today, row.stat), kept(Period::Today, std::stod(e.today)));
        EXPECT_EQ(save.stat(Period::Total, row.stat), kept(Period::Total, std::stod(e.total)));
        save.AddStat(row.stat, 1.5);
        EXPECT_EQ(save.stat(Period::Today, row.stat), kept(Period::Today, e.todayAfterAdding));
        EXPECT_EQ(save.stat(Period::Total, row.stat), kept(Period::Total, e.totalAfterAdding));
        save.ClearTodayDate();
        // The row decides what a new day does to today's value: it goes to 0 or stays at 4. The
        // lifetime value is compared as well, since clearing the day must not reach it.
        const double today = row.dayChange == DayChange::Clears ? 0 : kept(Period::Today, e.todayAfterAdding);
        EXPECT_EQ(save.stat(Period::Today, row.stat), today);
        EXPECT_EQ(save.stat(Period::Total, row.stat), kept(Period::Total, e.totalAfterAdding)) << "not the day's";
        // Beyond the range of both types, so the set is cut to the limit of the row's type. The
        // addition that follows must neither wrap round nor move it.
        save.SetStat(Period::Total, row.stat, 1e300);
        save.AddStat(row.stat, 1);
        EXPECT_EQ(save.stat(Period::Total, row.stat), kept(Period::Total, e.saturated));
        Close(save);
        pugi::xml_document file;
        ASSERT_TRUE(file.load_string(File().c_str()));
        const pugi::xml_node root = file.child("root");
        // That last addition also counted for today: a cleared statistic is written as 0 + 1, one
        // that outlasts the day as 4 + 1. A statistic not kept for the day has no element, and
        // pugixml reads that as 0.
        EXPECT_EQ(root.child("today_report").child(row.element).text().as_double(), kept(Period::Today, today + 1));
        EXPECT_STREQ(root.child("total_report").child(row.element).text().get(), e.saturatedText);
    }
}

// A save from before a statistic existed: the statistic starts at 0 and says so once; the save is
// not merged afresh, so nothing else changes, not even the selected role.
TEST_F(GameSaveTest, StatisticMissingFromTheFileReadsAsZeroAndTheRestStays) {
    {
        GameSave& save = Open();
        save.SetCoin(345);
        save.SetRole(2, true);
        save.SetCurrentRole(2);
        // A value other than 0 everywhere, so a statistic that reads 0 later can only be one whose
        // element was taken out.
        for (const StatRow& row : kStatTable) save.AddStat(row.stat, 3);
        Close(save);
    }
    std::string file = File();
    // The first match lies in today's report, so sprint is lost for today alone. Distance is
    // searched from the lifetime report on, so today's element stays and only the lifetime one
    // goes.
    file.erase(file.find("<sprint>3</sprint>"), std::string_view("<sprint>3</sprint>").size());
    file.erase(file.find("<distance>3</distance>", file.find("<total_report>")),
               std::string_view("<distance>3</distance>").size());
    WriteFile(file);
    GameSave& save = Open();
    for (const StatRow& row : kStatTable) {
        SCOPED_TRACE(row.element);
        EXPECT_EQ(save.stat(Period::Today, row.stat), row.stat == Stat::Sprint ? 0 : 3);
        EXPECT_EQ(save.stat(Period::Total, row.stat), row.stat == Stat::Distance ? 0 : 3);
    }
    EXPECT_EQ(save.coin(), 345);
    EXPECT_EQ(save.currentRole(), 2);
    ASSERT_EQ(log.lines().size(), 1u) << log.Text();
    // Both missing elements share one log line, each named with its section.
    EXPECT_NE(log.lines()[0].find("today_report/sprint, total_report/distance; read as 0"), std::string::npos)
        << log.lines()[0];
    save.AddStat(Stat::Sprint, 1);
    Close(save);
    // Writing puts the missing elements back at their places in the table, not at the end of their
    // section.
    ExpectReportsInTableOrder(File());
    EXPECT_NE(File().find("<sprint>1</sprint>"), std::string::npos) << File();
}

// Converting a double of 1e12 or a NaN straight to int is undefined behaviour in C++. The save
// gives defined answers instead: the first reads as the largest int, the second as 0.
TEST_F(GameSaveTest, MaxComboBeyondIntReadsAsTheLargestInt) {
    GameSave& save = Open();
    save.SetStat(Period::Total, Stat::MaxCombo, 1e12);
    EXPECT_EQ(save.totalMaxCombo(), std::numeric_limits<int>::max());
    save.SetStat(Period::Total, Stat::MaxCombo, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(save.totalMaxCombo(), 0);
}

TEST_F(GameSaveTest, SnapshotsAreWrittenInTheBackgroundAndTheLastOneWins) {
    GameSave& save = Open();
    game.Frame();
    // Every frame hands the background writer another snapshot while older ones may still be under
    // way. An older one must never land on top of a newer one, so after the Flush the file has to
    // show 50.
    for (int coins = 1; coins <= 50; ++coins) {
        save.SetCoin(coins);
        game.Frame();  // one snapshot per frame
    }
    save.Flush();
    EXPECT_NE(File().find("<coin>50</coin>"), std::string::npos);
    save.SetCoin(51);
    Close(save);  // the pending change and the write in flight reach the disk at exit
    EXPECT_NE(File().find("<coin>51</coin>"), std::string::npos);
}

TEST_F(GameSaveTest, ChangeOfTheLastFrameIsWrittenWhenTheSceneCloses) {
    {
        // A scene of its own, since the fixture's lives until the test is over and could not be
        // closed here. No frame runs after the coin change, so the value can reach the file only
        // while the scene is being torn down.
        testing::GameScene closing;
        GameSave& save = closing.scene.CreateObject("GameSave").AddComponent<GameSave>();
        save.Open(folder, TemplateText());
        closing.Frame();
        save.SetCoin(77);
    }  // the scene stops every routine, the pending write's too, before it destroys the objects
    EXPECT_NE(File().find("<coin>77</coin>"), std::string::npos);
}

// Every value the tests below look at, by name.
std::map<std::string, double> Readings(const GameSave& save) {
    // Flags and whole numbers become doubles so that one map holds everything. Comparing whole
    // maps then shows a side effect on any of these values, not just on the one a test damages.
    return {
        {"coin", save.coin()},
        {"diamond", save.diamond()},
        {"login", save.login()},
        {"continuous_login", save.continuousLogin()},
        {"current_role", save.currentRole()},
        {"current_rope", save.currentRope()},
        {"bgm_volume", save.bgmVolume()},
        {"sound_volume", save.soundVolume()},
        {"today death", save.stat(Period::Today, Stat::Death)},
        {"total death", save.stat(Period::Total, Stat::Death)},
        {"total distance", save.stat(Period::Total, Stat::Distance)},
        {"map_1 best_distance", save.GetMapBestDistance(1)},
        {"map_1 play_number", save.GetMapPlayNumber(1)},
        {"mission_2 id", save.GetEverydayMissionId(2)},
        {"role_0 owned", save.GetRole(0)},
        {"rope_0 owned", save.GetRope(0)},
    };
}

// A value out of its range costs that value, never the file: it reads as the template's, with one
// line naming it, and every other value reads as it was saved.
TEST_F(GameSaveTest, AValueOutOfItsRangeReadsAsTheTemplatesAndTheRestSurvives) {
    {
        GameSave& save = Open();
        // The numbers set here differ from the template's, so a value that fell back cannot be
        // mistaken for the saved one.
        save.SetCoin(345);
        save.SetDiamond(5);
        save.SetLogin(4);
        save.SetContinuousLogin(2);
        save.SetRole(2, true);
        save.SetCurrentRole(2);
        save.SetRope(3, true);
        save.SetCurrentRope(3);
        // Owned, yet in no catalogue.
        save.SetRole(9, true);
        save.SetRope(7, true);
        save.SetBgmVolume(0.25f);
        save.SetSoundVolume(0.5f);
        save.AddStat(Stat::Death, 7);
        save.AddStat(Stat::Distance, 42.5);
        save.SetMapBestDistance(1, 88);
        save.AddMapPlayNumber(1, 3);
        Close(save);
    }
    const std::string played = File();
    std::map<std::string, double> saved;
    {
        // A launch on the undamaged file provides the expected readings. Its empty log matters
        // too: the one line counted per case below can then come only from that case's edit.
        GameSave& save = Open();
        saved = Readings(save);
        ASSERT_EQ(saved["coin"], 345);
        ASSERT_EQ(saved["current_role"], 2);
        ASSERT_EQ(saved["mission_2 id"], 2);
        EXPECT_EQ(log.Text(), "");
        Close(save);
    }
    const struct {
        const char* from;
        const char* to;
        // Needed for death and distance, whose elements have the same text in both reports. The
        // search for the edit starts here, so the intended section is the one damaged.
        const char* after;  // where in the file the edit is
        const char* named;  // in the log line
        const char* reading;
        // What the template holds: 0 for the counts, mission 2's own id, ownership of role 0 and
        // rope 0. The music volume is given as a float because the reading was widened from one,
        // and a double 0.6 would not equal it. The selected role fails in three ways: 9 is owned
        // but in no catalogue, 4 is not owned, and -1 is no id.
        double readsAs;
    } cases[] = {
        {"<coin>345</coin>", "<coin>-50</coin>", "", "\"coin\"", "coin", 0},
        {"<diamond>5</diamond>", "<diamond>-1</diamond>", "", "\"diamond\"", "diamond", 0},
        {"<login>4</login>", "<login>-3</login>", "", "\"login\"", "login", 0},
        {"<continuous_login>2</continuous_login>", "<continuous_login>-2</continuous_login>", "",
         "\"continuous_login\"", "continuous_login", 0},
        {"<bgm_volume>0.25</bgm_volume>", "<bgm_volume>1.5</bgm_volume>", "", "\"setting/bgm_volume\"", "bgm_volume",
         0.6f},
        {"<sound_volume>0.5</sound_volume>", "<sound_volume>-0.2</sound_volume>", "", "\"setting/sound_volume\"",
         "sound_volume", 1},
        {"<current_role>2</current_role>", "<current_role>9</current_role>", "", "\"current_role\"", "current_role", 0},
        {"<current_role>2</current_role>", "<current_role>4</current_role>", "", "\"current_role\"", "current_role", 0},
        {"<current_role>2</current_role>", "<current_role>-1</current_role>", "", "\"current_role\"", "current_role",
         0},
        {"<current_rope>3</current_rope>", "<current_rope>7</current_rope>", "", "\"current_rope\"", "current_rope", 0},
        {"<death>7</death>", "<death>-5</death>", "<total_report>", "\"total_report/death\"", "total death", 0},
        {"<death>7</death>", "<death>-99999999999999999999</death>", "<today_report>", "\"today_report/death\"",
         "today death", 0},
        {"<distance>42.5</distance>", "<distance>-2.5</distance>", "<total_report>", "\"total_report/distance\"",
         "total distance", 0},
        {"best_distance=\"88\"", "best_distance=\"-10\"", "", "\"map/map_1@best_distance\"", "map_1 best_distance", 0},
        {"best_distance=\"88\"", "best_distance=\"far\"", "", "\"map/map_1@best_distance\"", "map_1 best_distance",
         0},
        {"play_number=\"3\"", "play_number=\"-2\"", "", "\"map/map_1@play_number\"", "map_1 play_number", 0},
        {"<mission_2 id=\"2\"", "<mission_2 id=\"-1\"", "", "\"everyday_mission/mission_2@id\"", "mission_2 id", 2},
        {"<role_0>true</role_0>", "<role_0>false</role_0>", "", "\"role/role_0\"", "role_0 owned", 1},
        {"<rope_0>true</rope_0>", "<rope_0>no</rope_0>", "", "\"rope/rope_0\"", "rope_0 owned", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        SetUp();
        std::string bad = played;
        const auto at = bad.find(c.from, bad.find(c.after));
        ASSERT_NE(at, std::string::npos);
        WriteFile(bad.replace(at, std::string_view(c.from).size(), c.to));
        GameSave& save = Open();
        // With coins damaged to -50, the expected readings are the saved ones with coin at 0 and
        // nothing else changed.
        std::map<std::string, double> expected = saved;
        expected[c.reading] = c.readsAs;
        EXPECT_EQ(Readings(save), expected);
        EXPECT_EQ(log.lines().size(), 1u) << log.Text();
        EXPECT_NE(log.Text().find(c.named), std::string::npos) << log.Text();
        // One bad value does not make the file a broken one: no copy is put aside and saving stays
        // on.
        EXPECT_TRUE(KeptAside().empty());
        EXPECT_FALSE(save.savingDisabled());
        Close(save);
    }
}

// A player name the rule refuses costs the name alone: it reads as the template's, with one line
// naming it (control characters shown escaped, so the line stays one), and the next write keeps
// every other value as it was.
TEST_F(GameSaveTest, ARefusedPlayerNameReadsAsTheTemplatesAndTheRestSurvives) {
    std::map<std::string, double> saved;
    {
        GameSave& save = Open();
        save.SetCoin(345);
        save.SetLogin(4);
        save.SetBgmVolume(0.25f);
        save.AddStat(Stat::Death, 7);
        save.SetMapBestDistance(1, 88);
        // An accepted name in multi-byte characters, so the test also shows that such text is
        // written to the file unchanged.
        save.SetPlayerName("风度翩翩");
        saved = Readings(save);
        Close(save);
    }
    const std::string played = File();
    const std::string kept = "<player_name>风度翩翩</player_name>";
    ASSERT_NE(played.find(kept), std::string::npos);
    const std::string templateName = "<player_name>Swinger</player_name>";
    // Guards the expectations below: a new default name in the template stops the test here
    // instead of as a mismatch in every case.
    ASSERT_NE(TemplateText().find(templateName), std::string::npos);
    std::string thirtyThree;
    // 33 characters, which are 99 bytes in UTF-8.
    for (int i = 0; i < 33; ++i) thirtyThree += "好";
    // In order: a name that is too long, the control character U+0001, a line break, the control
    // character U+0085, and bytes that are not UTF-8. In the last one C3 opens a two-byte
    // character, but 28 is not a valid second byte.
    const std::string refused[] = {thirtyThree, "Ann&#x1;", "Ann\nLee", "Ann&#x85;", "Ann\xC3\x28"};
    for (const std::string& name : refused) {
        SCOPED_TRACE(name);
        SetUp();
        std::string bad = played;
        // Both find and size count bytes, so the multi-byte name is replaced as a whole.
        WriteFile(bad.replace(bad.find(kept), kept.size(), "<player_name>" + name + "</player_name>"));
        GameSave& save = Open();
        EXPECT_EQ(save.playerName(), "Swinger");
        EXPECT_EQ(Readings(save), saved);
        ASSERT_EQ(log.lines().size(), 1u) << log.Text();
        EXPECT_NE(log.Text().find("\"player_name\""), std::string::npos) << log.Text();
        EXPECT_EQ(log.lines().front().find('\n'), std::string::npos);
        // Sets the value already held, so the save has something to write while no number changes.
        // The file can then be compared in full.
        save.SetCoin(save.coin());
        Close(save);
        std::string expected = played;
        // The whole text has to match what was played, with the template's name in place of the
        // old one. Any other value lost or rewritten differently would show up here.
        EXPECT_EQ(File(), expected.replace(expected.find(kept), kept.size(), templateName));
    }
}

// The save's template is the catalogue the save checks role and rope ids against.
TEST_F(GameSaveTest, TheTemplateListsEveryRoleAndRopeOfTheCatalogues) {
    const auto catalogue = [](const char* name) {
        const std::string text =
            eng::ReadFile(std::filesystem::path(VINESWING_RESOURCES) / "Config" / (std::string(name) + ".json"))
                .value_or("");
        const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
        std::vector<std::string> ids;
        // The id as JSON text: a number 3 gives the text 3, the same as what is left of role_3
        // once its prefix is cut.
        for (const auto& item : json["data"]) ids.push_back(item["id"].dump());
        return ids;
    };
    // Reads the ids from the element names in the template, in the order in which they stand
    // there.
    const auto listed = [](const char* list, const char* prefix) {
        pugi::xml_document doc;
        doc.load_string(TemplateText().c_str());
        std::vector<std::string> ids;
        for (const pugi::xml_node entry : doc.child("root").child(list).children())
            ids.push_back(std::string(entry.name()).substr(std::string_view(prefix).size()));
        return ids;
    };
    // Vectors compare element by element, so the template has to list the same ids in the same
    // order as the catalogue. A role added to the catalogue alone fails here.
    EXPECT_EQ(listed("role", "role_"), catalogue("RoleConfig"));
    EXPECT_EQ(listed("rope", "rope_"), catalogue("RopeConfig"));
}

// A word where a number belongs makes that leaf fall back to the template's 0, and the file is
// still opened.
TEST_F(GameSaveTest, LeafThatStillDoesNotParseTakesTheTemplateValue) {
    WriteFile(Edited("<coin>0</coin>", "<coin>lots</coin>"));
    GameSave& save = Open();
    EXPECT_EQ(save.coin(), 0);
    EXPECT_EQ(save.login(), 0);
}

}  // namespace
}  // namespace vs
