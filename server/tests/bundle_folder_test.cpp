/*
 * Builds a bundle folder next to a file that must stay out of reach, then asks for paths and
 * checks the replies. The tree is made anew for each fixture case and removed after it.
 */
#include "server/src/bundle_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "server/tests/support/store_fixture.h"

namespace vserver {
namespace {
namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

class BundleFolderTest : public testing::Test {
protected:
    void SetUp() override {
        base_ = fs::temp_directory_path() / ("vs_bundles_" + testing_support::FreshGameCode());
        Write(base_ / "bundles" / "bundle_list.json", R"({"version": "2", "resource": {"a/b.txt": "1"}})");
        Write(base_ / "bundles" / "a" / "b.txt", "inside");
        Write(base_ / "secret.txt", "outside");
        // Both links lie inside the served folder but lead out of it. "up/secret.txt" names an
        // existing file without any "..", so a check of the path's text alone would let it
        // through.
        fs::create_symlink(base_ / "secret.txt", base_ / "bundles" / "link.txt");
        fs::create_directory_symlink(base_, base_ / "bundles" / "up");
        folder_ = BundleFolder::Open(base_ / "bundles").value();
    }
    void TearDown() override { fs::remove_all(base_); }

    fs::path base_;
    BundleFolder folder_;
};

TEST_F(BundleFolderTest, ServesTheListAndTheFilesItNames) {
    const Reply list = folder_.File("bundle_list.json");
    EXPECT_EQ(list.status, 200);
    EXPECT_EQ(list.contentType, "application/json; charset=utf-8");
    const Reply file = folder_.File("a/b.txt");
    EXPECT_EQ(file.status, 200);
    EXPECT_EQ(file.body, "inside");
    EXPECT_EQ(file.contentType, "application/octet-stream");
}

TEST_F(BundleFolderTest, NothingOutsideTheFolderIsServed) {
    // "a/./b.txt" and "a//b.txt" would resolve to a file that is served, yet only its plain
    // spelling is accepted. "a" exists too, but as a folder.
    for (const std::string path : {"../secret.txt", "a/../../secret.txt", "/etc/passwd", "link.txt", "up/secret.txt",
                                   "a/./b.txt", "a//b.txt", "a\\b.txt", "a", "a/", "missing.txt", ""}) {
        const Reply reply = folder_.File(path);
        EXPECT_EQ(reply.status, 404) << path;
        EXPECT_NE(reply.body, "outside") << path;
    }
}

TEST(BundleFolderOpenTest, AMissingFolderIsReportedAndNoFolderServesNothing) {
    EXPECT_FALSE(BundleFolder::Open("/nonexistent/bundles"));
    // The same name succeeds in the fixture, so the 404 comes from the folder that was never
    // opened.
    EXPECT_EQ(BundleFolder().File("bundle_list.json").status, 404);
}

}  // namespace
}  // namespace vserver
