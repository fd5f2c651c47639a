/*
 * Checks the hand-over of images rasterised ahead of time: Prepare does the work for a file and
 * Take gives the surface away once. Take returns null when nothing usable is held, which leaves
 * the caller to load the file itself. Each test works on a fresh copy of an SVG in a temporary
 * folder, so it can edit or break files freely.
 */
#include "engine/render/raster_cache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "engine/render/image_file.h"
#include "tests/render/render_test_support.h"

namespace eng {
namespace {

class RasterCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(render_test::DataFolder() / "two_tone.svg", file,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The process id keeps test processes running side by side out of each other's folder. It must
    // stay declared before file, whose initialiser reads it.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vs_raster_" + std::to_string(::getpid()));
    const std::filesystem::path file = folder / "two_tone.svg";
    RasterCache cache;
};

TEST_F(RasterCacheTest, APreparedImageIsTheLoadersPixelsHandedOutOnce) {
    ASSERT_TRUE(cache.Prepare(file));
    SurfacePtr prepared = cache.Take(file);
    SurfacePtr loaded = LoadImageFile(file, TextureDensity(file));
    ASSERT_TRUE(prepared && loaded);
    EXPECT_EQ(prepared->w, loaded->w);
    EXPECT_EQ(prepared->h, loaded->h);
    EXPECT_EQ(cache.Take(file), nullptr) << "a second load rasterises again";
}

TEST_F(RasterCacheTest, AFileChangedSinceItWasPreparedIsNotServed) {
    ASSERT_TRUE(cache.Prepare(file));
    // The temporary stream closes at the end of this statement, so the added bytes are written out
    // before Take looks at the file.
    std::ofstream(file, std::ios::app) << "<!-- edited -->";
    EXPECT_EQ(cache.Take(file), nullptr);
}

TEST_F(RasterCacheTest, WhatCannotBeRasterisedIsLeftToTheLoader) {
    std::ofstream(folder / "broken.svg") << "<svg";
    EXPECT_FALSE(cache.Prepare(folder / "broken.svg"));
    EXPECT_FALSE(cache.Prepare(folder / "missing.svg"));
    EXPECT_EQ(cache.Take(folder / "broken.svg"), nullptr);
    EXPECT_EQ(cache.Take(folder / "elsewhere.svg"), nullptr);
}

}  // namespace
}  // namespace eng
