/*
 * Feeds version lists as JSON text to the updater and checks which files it would download.
 * Compare parses the local list, then the server's, and only then compares them, since
 * CompareVersion works on the two lists kept in the updater.
 */
#include <gtest/gtest.h>

#include "ZTSDKPackage/Scripts/SDKFramework/Bundle/SDKBundleUpdate.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "tests/support/log_capture.h"

namespace zt {
namespace {

// The updater compares without running a frame, so nothing is fetched.
class BundleVersionTest : public ::testing::Test {
protected:
    std::vector<std::string> Compare(const char* local, const char* server) {
        // The last argument tells the parser whose list it reads: 0 for the local one, which also
        // sets the current version, and 1 for the server's.
        updater.ParseVersionFile(local, updater.LocalBundleVersion, 0);
        updater.ParseVersionFile(server, updater.ServerBundleVersion, 1);
        updater.CompareVersion();
        return updater.NeedDownFiles();
    }

    eng::test::LogCapture log;
    eng::Time time;
    eng::Scene scene{time};
    // The scene owns the updater and this is only a reference, so scene must be declared first.
    SDKBundleUpdate& updater = scene.CreateObject("SDKBundleUpdate").AddComponent<SDKBundleUpdate>();
};

TEST_F(BundleVersionTest, ADamagedLocalListLeavesNoVersionsSoEveryServerFileDiffers) {
    // The local text breaks off before its closing braces, so even its entry for a is dropped. The
    // result follows the server's order, b before a.
    EXPECT_EQ(Compare(R"({"version":"1","resource":{"a":"1")", R"({"version":"2","resource":{"b":"1","a":"1"}})"),
              (std::vector<std::string>{"b", "a"}));
    EXPECT_NE(log.Text().find("parse error"), std::string::npos) << "the parser's own message:\n" << log.Text();
    EXPECT_EQ(updater.totalUpdateFileCount(), 2);
    EXPECT_TRUE(updater.NeedUpdateLocalVersionFile());
    EXPECT_NE(log.Text().find("本次更新文件数：2"), std::string::npos);
}

TEST_F(BundleVersionTest, VersionsAreTextsAndOnlyAnObjectOfResourcesCounts) {
    // n and s match although one side is a number, t differs as "A" against "a", and u is missing
    // locally.
    EXPECT_EQ(Compare(R"({"version":7,"resource":{"n":1,"s":"1","t":"A"}})",
                      R"({"version":"8","resource":{"n":"1","s":1,"t":"a","u":"1"}})"),
              (std::vector<std::string>{"t", "u"}))
        << "a number is taken as its decimal text; a different letter case differs";
    EXPECT_EQ(updater.currentVersion(), "7") << "only the local list sets the version before an update";
}

TEST_F(BundleVersionTest, ListsOfOtherShapesAddNothing) {
    for (const char* text : {R"([1,2])", R"({"resource":[["a","1"]]})", R"({"resource":"a"})", "", R"({})"}) {
        SDKBundleUpdate::VersionList list;
        updater.ParseVersionFile(text, list, 1);
        EXPECT_TRUE(list.empty()) << text;
    }
    SDKBundleUpdate::VersionList ignored;
    updater.ParseVersionFile(R"({"version":"9","resource":{"a":"1"}})", ignored, 2);
    EXPECT_TRUE(ignored.empty()) << "an unknown flag stops before reading";
    // Neither the server lists nor the unknown flag 2, with its version 9, may set this.
    EXPECT_EQ(updater.currentVersion(), "");
}

}  // namespace
}  // namespace zt
