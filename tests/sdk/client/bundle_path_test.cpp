/*
 * Checks that BundleMemberPath joins a name to the folder only when the name is plainly relative,
 * and gives no path otherwise.
 */
#include <gtest/gtest.h>

#include <string>

#include "ZTSDKPackage/Scripts/SDKFramework/Bundle/BundlePath.h"

namespace zt {
namespace {

TEST(BundlePathTest, OnlyRelativeNamesThatStayInsideTheFolderAreAccepted) {
    const std::filesystem::path folder = "/data/res";
    EXPECT_EQ(BundleMemberPath(folder, "a/b.txt"), folder / "a/b.txt");
    EXPECT_EQ(BundleMemberPath(folder, "x.png"), folder / "x.png");
    EXPECT_EQ(BundleMemberPath(folder, "..name"), folder / "..name") << "dots inside a name are fine";
    // The explicit length 3 keeps the NUL and the b; from the literal alone the string would end
    // after a.
    const std::string withNul("a\0b", 3);
    // Names like "a//b" and "./a" would stay inside the folder but are refused for their spelling.
    for (const std::string& name :
         {std::string(""), std::string("/etc/passwd"), std::string("../x"), std::string("a/../../x"),
          std::string("a/.."), std::string("a//b"), std::string("./a"), std::string("a/"), std::string("a\\..\\b"),
          std::string("bundle_list"), withNul}) {
        EXPECT_FALSE(BundleMemberPath(folder, name)) << name;
    }
}

}  // namespace
}  // namespace zt
