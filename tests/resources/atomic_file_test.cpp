#include "engine/platform/atomic_file.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <set>

#include "tests/resources/test_support.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using resources_test::LogCapture;
using resources_test::TempFolder;

std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Makes writes beyond `bytes` fail with EFBIG, as a full disk would, until it goes away.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
        previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;
    ~ScopedFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        ::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    sighandler_t previousHandler_;
};

class AtomicFileTest : public ::testing::Test {
protected:
    TempFolder folder;
    fs::path target = folder.Write("save.xml", "old save");
    LogCapture log;
};

TEST_F(AtomicFileTest, ReplacesTheWholeFileAndLeavesNothingBeside) {
    ASSERT_TRUE(WriteFileAtomically(target, "new save"));
    EXPECT_EQ(ReadFile(target), "new save");
    ASSERT_TRUE(WriteFileAtomically(folder.path() / "empty", ""));
    EXPECT_EQ(ReadFile(folder.path() / "empty"), "");
    EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{"empty", "save.xml"}));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AtomicFileTest, FailedWriteKeepsTheOldFile) {
    {
        ScopedFileSizeLimit diskFull(1024);
        EXPECT_FALSE(WriteFileAtomically(target, std::string(64 * 1024, 'x')));
    }
    EXPECT_EQ(ReadFile(target), "old save");
    EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{"save.xml"})) << "the temporary file is gone";
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("save.xml"), std::string::npos) << log.lines()[0];
}

TEST_F(AtomicFileTest, FailedRenameKeepsTheTarget) {
    const fs::path occupied = folder.path() / "occupied";
    folder.Write("occupied/inside", "kept");
    EXPECT_FALSE(WriteFileAtomically(occupied, "new"));
    EXPECT_EQ(ReadFile(occupied / "inside"), "kept");
    EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{"occupied", "save.xml"}));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(AtomicFileTest, ReadOnlyFolderKeepsTheOldFile) {
    const fs::path readOnly = folder.path() / "readonly";
    const fs::path file = folder.Write("readonly/prefs.json", "old prefs");
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(readOnly,
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
    // Root ignores folder permissions, so the write runs in a child that gave up root first.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
                std::_Exit(2);
            std::_Exit(WriteFileAtomically(file, "new prefs") ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    fs::permissions(readOnly, fs::perms::owner_all);
    EXPECT_EQ(ReadFile(file), "old prefs");
    EXPECT_EQ(NamesIn(readOnly), (std::set<std::string>{"prefs.json"}));
}

TEST_F(AtomicFileTest, ReadFileOfAMissingFileOrAFolderIsEmpty) {
    EXPECT_EQ(ReadFile(folder.path() / "missing"), std::nullopt);
    EXPECT_EQ(ReadFile(folder.path()), std::nullopt);
}

}  // namespace
}  // namespace eng
