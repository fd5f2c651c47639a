#include "engine/platform/device_id.h"

#include <gtest/gtest.h>

#include "engine/platform/atomic_file.h"
#include "engine/platform/platform.h"
#include "tests/platform/temp_folder.h"

namespace eng {
namespace {

class DeviceId : public ::testing::Test {
protected:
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
    EXPECT_EQ(IdOfNewPlatform(), id);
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
