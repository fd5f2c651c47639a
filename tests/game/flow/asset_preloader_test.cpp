/*
 * Writes small files into two temporary resource roots and checks what ListGameAssets makes of
 * them: which files count as assets, which kind each one gets, and in what order they come. The
 * tests create files with Touch, then read the jobs back either filtered by kind through Listed or
 * as the whole list.
 */
#include "game/flow/asset_preloader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "engine/resources/resources.h"

namespace vs {
namespace {

// Two resource roots of files: the asset list must name each asset once, by resource path.
class ListGameAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder left by an earlier process with the same id would add its files to the listing.
        for (const auto& root : {first, second}) std::filesystem::remove_all(root);
    }
    void TearDown() override {
        for (const auto& root : {first, second}) std::filesystem::remove_all(root);
    }
    // The parent folders are made first, since an ofstream doesn't create them.
    static void Touch(const std::filesystem::path& file) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "{}";
    }
    // Keeps the order of the full list within the kind, so comparing with a vector checks order as
    // well as content.
    std::vector<std::string> Listed(PreloadKind kind) const {
        eng::Resources resources({first, second});
        std::vector<std::string> paths;
        for (const PreloadJob& job : ListGameAssets(resources)) {
            if (job.kind == kind) paths.push_back(job.path);
        }
        return paths;
    }

    // Must stay above the two roots, whose initialisers read it. The process id keeps test
    // processes that run at the same time apart.
    const std::filesystem::path base =
        std::filesystem::temp_directory_path() / ("vs_preload_" + std::to_string(::getpid()));
    const std::filesystem::path first = base / "resources";
    const std::filesystem::path second = base / "generated";
};

TEST_F(ListGameAssetsTest, NamesEachAssetOnceByResourcePath) {
    Touch(first / "Sprites/Forest/tree.svg");
    Touch(first / "Sprites/Forest/tree.sprite.json");  // settings, not an asset
    Touch(first / "Sprites/Logo/logo.png");
    Touch(second / "Sprites/Forest/tree.svg");  // the same path in a later root
    Touch(first / "Sprites/notes.md");
    Touch(first / "Role/Ranger.json");
    Touch(first / "Scenes/Game.json");
    Touch(first / "Scenes/Initialization.json");  // already loaded by then
    Touch(first / "Anim/Owl/Controller.json");
    Touch(first / "Anim/Owl/Fly.json");  // a clip: its controller loads it
    Touch(second / "Sound/coin.wav");
    Touch(first / "Rope/Rope0.json");
    Touch(first / "Config/MapConfig.json");

    // The extension is dropped, and the tree found in both roots appears once.
    EXPECT_EQ(Listed(PreloadKind::Sprite), (std::vector<std::string>{"Sprites/Forest/tree", "Sprites/Logo/logo"}));
    // Scenes come before roles, although the role file was created first.
    EXPECT_EQ(Listed(PreloadKind::Template), (std::vector<std::string>{"Scenes/Game", "Role/Ranger"}));
    EXPECT_EQ(Listed(PreloadKind::AnimatorController), (std::vector<std::string>{"Anim/Owl/Controller"}));
    EXPECT_EQ(Listed(PreloadKind::AudioClip), (std::vector<std::string>{"Sound/coin"}));
    EXPECT_EQ(Listed(PreloadKind::Material), (std::vector<std::string>{"Rope/Rope0"}));
    EXPECT_EQ(Listed(PreloadKind::Json), (std::vector<std::string>{"Config/MapConfig"}));
}

TEST_F(ListGameAssetsTest, SpritesComeFirstSoTheWorkerCanRunAhead) {
    Touch(first / "Role/Ranger.json");
    Touch(first / "Sprites/b.svg");
    Touch(first / "Sprites/a.svg");
    eng::Resources resources({first, second});
    const std::vector<PreloadJob> jobs = ListGameAssets(resources);
    // Stops here on a wrong size, since the lines below index the list.
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(jobs[0].path, "Sprites/a");
    EXPECT_EQ(jobs[1].path, "Sprites/b");
    EXPECT_EQ(jobs[2].kind, PreloadKind::Template);
}

TEST_F(ListGameAssetsTest, MissingFoldersListNothing) {
    EXPECT_TRUE(ListGameAssets(eng::Resources({base / "nowhere"})).empty());
}

}  // namespace
}  // namespace vs
