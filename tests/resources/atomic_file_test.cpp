/*
 * Exercises whole-file writes on a real temporary folder, with the failures provoked through the
 * operating system: a size limit, an occupied target, a read-only folder and a loop of links.
 * After a failure the old content must still be there, and after success or failure the folder
 * listing must show no leftover temporary file. The fixture gives each test an existing save.xml
 * and a log capture, since a failed write is expected to log a single line. The reading functions
 * and the removal of stale temporary files are covered with the same fixture.
 */
#include "engine/platform/atomic_file.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <set>

#include "tests/resources/test_support.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using resources_test::LogCapture;
using resources_test::TempFolder;

// Hidden files are listed too, so comparing the whole set exposes a forgotten temporary file whose
// name starts with a dot.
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
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without privileges.
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
        // By default SIGXFSZ ends the process. Ignored, it lets the write return an error the code
        // under test can handle.
        previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    }
    // A copy would restore the limit and the handler a second time, perhaps while another limit is
    // in force.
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
    // Declared before target, whose initialiser already writes into the folder.
    TempFolder folder;
    fs::path target = folder.Write("save.xml", "old save");
    LogCapture log;
};

TEST_F(AtomicFileTest, ReplacesTheWholeFileAndLeavesNothingBeside) {
    ASSERT_TRUE(WriteFileAtomically(target, "new save"));
    EXPECT_EQ(ReadFile(target), "new save");
    // Empty content must still create a file: ReadFile gives an empty string for it, but nullopt
    // for a file that is missing.
    ASSERT_TRUE(WriteFileAtomically(folder.path() / "empty", ""));
    EXPECT_EQ(ReadFile(folder.path() / "empty"), "");
    EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{"empty", "save.xml"}));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(AtomicFileTest, TheWrittenFileIsTheUsersAlone) {
    // The old file starts readable by group and others (0644), so the 0600 expected below shows
    // that its mode is not carried over to the new one.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read);
    ASSERT_TRUE(WriteFileAtomically(target, "new save"));
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(AtomicFileTest, FailedWriteKeepsTheOldFile) {
    {
        // The limit holds for the whole process, so the block ends it before the checks. 64 KiB
        // against 1024 bytes makes the write fail part of the way through.
        ScopedFileSizeLimit diskFull(1024);
        EXPECT_FALSE(WriteFileAtomically(target, std::string(64 * 1024, 'x')));
    }
    EXPECT_EQ(ReadFile(target), "old save");
    EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{"save.xml"})) << "the temporary file is gone";
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("save.xml"), std::string::npos) << log.lines()[0];
}

TEST_F(AtomicFileTest, FailedRenameKeepsTheTarget) {
    // A file cannot be renamed over a folder, so this failure comes at the last step, when the new
    // content has already been written beside the target.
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
    // Others need execute permission here to pass through to the inner folder, or the child
    // without root would fail for the wrong reason.
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    // No write permission for anyone, so no temporary file can be created inside. The child exits
    // with 0 if the write was refused, 1 if it succeeded and 2 if root could not be given up. What
    // it logs stays in its own memory, which is why the log is not checked.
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
    // Entries of a folder without write permission cannot be deleted by an ordinary user, so it is
    // given back before the temporary folder is cleaned up.
    fs::permissions(readOnly, fs::perms::owner_all);
    EXPECT_EQ(ReadFile(file), "old prefs");
    EXPECT_EQ(NamesIn(readOnly), (std::set<std::string>{"prefs.json"}));
}

TEST_F(AtomicFileTest, ReadFileOfAMissingFileOrAFolderIsEmpty) {
    EXPECT_EQ(ReadFile(folder.path() / "missing"), std::nullopt);
    EXPECT_EQ(ReadFile(folder.path()), std::nullopt);
}

TEST_F(AtomicFileTest, ReadFileContentTellsMissingFromUnreadable) {
    // Opening a FIFO for reading normally waits for a writer. None ever comes here, so a plain
    // open would hang the test.
    const fs::path fifo = folder.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        const char* name;
        fs::path path;
        FileContent::Status status;
    } cases[] = {{"regular", target, FileContent::Status::Read},
                 {"missing", folder.path() / "missing", FileContent::Status::Missing},
                 {"folder", folder.path(), FileContent::Status::Unreadable},
                 {"fifo without a writer: must not block", fifo, FileContent::Status::Unreadable},
                 {"below a file", target / "inside", FileContent::Status::Unreadable}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const FileContent content = ReadFileContent(c.path);
        EXPECT_EQ(content.status, c.status);
        // Only Unreadable carries an explanation. A missing file is an ordinary outcome and leaves
        // the problem text empty.
        EXPECT_EQ(content.problem.empty(), c.status != FileContent::Status::Unreadable) << content.problem;
        EXPECT_EQ(ReadFile(c.path).has_value(), c.status == FileContent::Status::Read);
    }
    EXPECT_EQ(ReadFileContent(target).bytes, "old save");
}

TEST_F(AtomicFileTest, WriteThroughALinkReplacesItsTargetAndKeepsTheLink) {
    const fs::path elsewhere = folder.path() / "elsewhere";
    const fs::path real = folder.Write("elsewhere/real.xml", "old");
    // The order matters: the third link points to absolute.xml, which the first round creates. A
    // relative link is resolved from the folder that holds it, not from the working directory.
    const struct {
        const char* name;
        fs::path link;
        fs::path pointsTo;
    } cases[] = {{"absolute", folder.path() / "absolute.xml", real},
                 {"relative", folder.path() / "relative.xml", "elsewhere/real.xml"},
                 {"link to a link", folder.path() / "chained.xml", "absolute.xml"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_symlink(c.pointsTo, c.link);
        // Each round writes its own name, so content left by the round before cannot pass for a
        // success.
        ASSERT_TRUE(WriteFileAtomically(c.link, c.name));
        // symlink_status looks at the link itself, where status would follow it and report the
        // real file.
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(c.link)));
        EXPECT_EQ(ReadFile(real), c.name);
        EXPECT_EQ(NamesIn(elsewhere), (std::set<std::string>{"real.xml"})) << "no temporary file left";
    }
    EXPECT_TRUE(log.lines().empty()) << log.Text();
}

TEST_F(AtomicFileTest, LinkLoopFailsAndLogs) {
    // a leads to b and b back to a, so following them never reaches a file. The write must give up
    // and leave the link in place.
    fs::create_symlink("b", folder.path() / "a");
    fs::create_symlink("a", folder.path() / "b");
    EXPECT_FALSE(WriteFileAtomically(folder.path() / "a", "x"));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.path() / "a")));
    EXPECT_EQ(log.lines().size(), 1u);
}

// A process id that no running process has: a child that has already been reaped.
pid_t GonePid() {
    const pid_t child = ::fork();
    // _Exit skips destructors and exit handlers, which in the child would act on its copy of the
    // test's state.
    if (child == 0) std::_Exit(0);
    ::waitpid(child, nullptr, 0);
    // Until it is reaped, a finished child keeps its process id and would still look alive, so the
    // wait has to come before the id is used.
    return child;
}

TEST_F(AtomicFileTest, StaleTemporaryFilesOfDeadWritersAreRemoved) {
    const std::string gone = std::to_string(GonePid()), alive = std::to_string(::getpid());
    // The names are built from a dot, the target's file name, ".tmp-", the writer's process id and
    // a number. Only the first two match save.xml and a dead writer, so only they may go; a live
    // writer, another target and a malformed id each protect a file.
    folder.Write(".save.xml.tmp-" + gone + "-1", "half");
    folder.Write(".save.xml.tmp-" + gone + "-27", "half");
    folder.Write(".save.xml.tmp-" + alive + "-1", "in flight");
    folder.Write(".prefs.json.tmp-" + gone + "-1", "another file's");
    folder.Write(".save.xml.tmp-notapid", "not ours");
    RemoveStaleTemporaryFiles(target);
    EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{"save.xml", ".save.xml.tmp-" + alive + "-1",
                                                             ".prefs.json.tmp-" + gone + "-1", ".save.xml.tmp-notapid"}));
    EXPECT_EQ(ReadFile(target), "old save");
}

}  // namespace
}  // namespace eng
