/*
 * Follows a device id through its life in a file of the data folder: created, kept, replaced when
 * damaged. Each call to IdOfNewPlatform builds and drops a Platform on the same folder, so two
 * calls in one test act as two runs of the program. The id format is tested separately on plain
 * strings.
 */
#include "engine/platform/device_id.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/platform/atomic_file.h"
#include "engine/platform/platform.h"
#include "tests/platform/temp_folder.h"

namespace eng {
namespace {

class DeviceId : public ::testing::Test {
protected:
    // Returns by value because the temporary Platform is gone once the call ends.
    std::string IdOfNewPlatform() const { return Platform({.dataFolder = folder.path()}).deviceId(); }
    test::TempFolder folder;
};

TEST_F(DeviceId, IsCreatedOnceAndKept) {
    const std::string first = IdOfNewPlatform();
    EXPECT_TRUE(IsValidDeviceId(first)) << first;
    EXPECT_TRUE(std::filesystem::exists(folder.path() / kDeviceIdFile));
    EXPECT_EQ(IdOfNewPlatform(), first);
}

TEST_F(DeviceId, DiffersBetweenDataFolders) {
    test::TempFolder other;
    EXPECT_NE(IdOfNewPlatform(), Platform({.dataFolder = other.path()}).deviceId());
}

TEST_F(DeviceId, DamagedFileIsReplacedByAValidId) {
    ASSERT_TRUE(WriteFileAtomically(folder.path() / kDeviceIdFile, "not an id"));
    const std::string id = IdOfNewPlatform();
    EXPECT_TRUE(IsValidDeviceId(id));
    // The same id on a second run shows that the replacement was saved.
    EXPECT_EQ(IdOfNewPlatform(), id);
}

TEST_F(DeviceId, UnreadableFileNeitherBlocksNorIsReplaced) {
    const std::filesystem::path file = folder.path() / kDeviceIdFile;
    // Opening a FIFO to read normally blocks until a writer appears, so a plain read would hang
    // here.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_TRUE(IsValidDeviceId(IdOfNewPlatform())) << "an id for this run";
    EXPECT_TRUE(std::filesystem::is_fifo(file));
}

TEST_F(DeviceId, TemporaryFileOfAKilledWriteIsRemoved) {
    // 2^22 + 1 lies beyond the kernel's largest process id, so no process has it.
    const std::filesystem::path stale = folder.path() / (std::string(".") + kDeviceIdFile + ".tmp-4194305-1");
    ASSERT_TRUE(WriteFileAtomically(stale, "half"));
    // The id is ignored; building the Platform triggers the cleanup.
    IdOfNewPlatform();
    EXPECT_FALSE(std::filesystem::exists(stale));
}

TEST(DeviceIdFormat, AcceptsOnly32LowercaseHexDigits) {
    EXPECT_TRUE(IsValidDeviceId("0123456789abcdef0123456789abcdef"));
    EXPECT_FALSE(IsValidDeviceId("0123456789abcdef0123456789abcde"));
    EXPECT_FALSE(IsValidDeviceId("0123456789ABCDEF0123456789abcdef"));
    EXPECT_FALSE(IsValidDeviceId("0123456789abcdef0123456789abcdeg"));
    EXPECT_FALSE(IsValidDeviceId(""));
}

}  // namespace
}  // namespace eng
