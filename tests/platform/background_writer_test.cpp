/*
 * Snapshots of a save file are handed to a writer, and what reached the disk is read back from a
 * temporary folder. Submit hands over text and Flush waits until it has been dealt with, so the
 * tests read the file, the counters and the captured log after a Flush or after the writer is
 * destroyed.
 */
#include "engine/platform/background_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/atomic_file.h"
#include "tests/resources/test_support.h"

namespace eng {
namespace {

using resources_test::LogCapture;
using resources_test::TempFolder;

class BackgroundWriterTest : public ::testing::Test {
protected:
    TempFolder folder;
    // Initialised from folder, so it must stay declared after it.
    std::filesystem::path file = folder.path() / "data" / "save.xml";
    LogCapture log;
};

TEST_F(BackgroundWriterTest, FlushLeavesTheLastSnapshotOnDisk) {
    BackgroundWriter writer(file);
    writer.Submit("first");
    writer.Flush();
    EXPECT_EQ(ReadFile(file), "first") << "the data folder is made as needed";
    writer.Submit("second");
    writer.Flush();
    EXPECT_EQ(ReadFile(file), "second");
    // Flushing between the submits keeps the second from replacing the first, so the count is
    // exact.
    EXPECT_EQ(writer.writtenCount(), 2);
    EXPECT_TRUE(log.lines().empty()) << log.Text();
}

TEST_F(BackgroundWriterTest, RapidSnapshotsEndWithTheNewest) {
    constexpr int kSnapshots = 500;
    BackgroundWriter writer(file);
    for (int i = 1; i <= kSnapshots; ++i) writer.Submit("snapshot " + std::to_string(i));
    writer.Flush();
    EXPECT_EQ(ReadFile(file), "snapshot " + std::to_string(kSnapshots));
    // A snapshot may be replaced before it is written, so only the range is certain.
    EXPECT_GE(writer.writtenCount(), 1);
    EXPECT_LE(writer.writtenCount(), kSnapshots);
}

TEST_F(BackgroundWriterTest, AWrittenSnapshotsMemoryComesBackEmptyForTheNext) {
    BackgroundWriter writer(file);
    writer.Submit(std::string(10000, 'x'));
    writer.Flush();
    std::string spare = writer.TakeSpareBuffer();
    EXPECT_TRUE(spare.empty());
    EXPECT_GE(spare.capacity(), 10000u);
    // A second request gets a plain string with no reserved memory.
    EXPECT_EQ(writer.TakeSpareBuffer().capacity(), std::string().capacity()) << "handed out once";
    spare += "next";
    writer.Submit(std::move(spare));
    writer.Flush();
    EXPECT_EQ(ReadFile(file), "next");
}

TEST_F(BackgroundWriterTest, DestructionWritesWhatIsStillPending) {
    {
        // The inner scope destroys the writer before the file is read.
        BackgroundWriter writer(file);
        writer.Submit("older");
        writer.Submit("at exit");
    }
    EXPECT_EQ(ReadFile(file), "at exit");
}

TEST_F(BackgroundWriterTest, FailureIsLoggedAtTheNextFlush) {
    // Makes save.xml a folder with something in it, so writing a file there fails.
    folder.Write("data/save.xml/occupied", "a folder where the file should be");
    BackgroundWriter writer(file);
    writer.Submit("lost");
    writer.Flush();
    EXPECT_EQ(writer.writtenCount(), 0);
    EXPECT_EQ(writer.failedCount(), 1) << "the owner can tell the player";
    ASSERT_EQ(log.lines().size(), 1u) << log.Text();
    EXPECT_NE(log.lines()[0].find("save.xml"), std::string::npos) << log.lines()[0];
}

}  // namespace
}  // namespace eng
