// A picture of the next frame, as the share button takes it: drawn even where frames are not
// (headless), written whole as a PNG file on a worker, its outcome read without waiting.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/platform/atomic_file.h"
#include "tests/platform/temp_folder.h"
#include "tests/render/render_test_support.h"

namespace eng {
namespace {

// Adds a way to wait for the worker and a temporary folder to the headless renderer; each test
// gets its own instance, so its folder starts empty.
class FramePictureTest : public render_test::HeadlessRenderTest {
protected:
    // The worker's pace is the machine's; the deadline only keeps a hung write from hanging the run.
    static void WaitFor(const PictureOutcome& outcome) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!outcome.done() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(outcome.done());
    }
    static std::vector<std::string> FilesIn(const std::filesystem::path& where) {
        std::vector<std::string> names;
        // The iteration order is unspecified, so a comparison with a fixed list holds only for a
        // folder with at most one entry.
        for (const auto& entry : std::filesystem::directory_iterator(where)) names.push_back(entry.path().filename());
        return names;
    }

    test::TempFolder folder;
};

TEST_F(FramePictureTest, TheNextFrameIsDrawnEvenHeadlessAndWrittenWholeIntoANewFolder) {
    Frame(false);
    ASSERT_EQ(PixelAt(3, 3), (render_test::Rgb{0, 0, 0})) << "a headless frame draws nothing";
    const std::filesystem::path file = folder.path() / "Pictures" / "shot.png";
    const std::shared_ptr<const PictureOutcome> outcome = renderer.SaveNextFrame(file);
    EXPECT_FALSE(outcome->done()) << "the frame is not drawn yet";
    // Drawing is still switched off here, so the pending request alone makes this frame draw.
    Frame(false);
    WaitFor(*outcome);
    EXPECT_TRUE(outcome->written()) << outcome->problem();
    EXPECT_EQ(outcome->file(), file);

    SurfacePtr saved(IMG_Load(file.c_str()));
    ASSERT_NE(saved, nullptr) << IMG_GetError();
    EXPECT_EQ(saved->w, kWidth);
    EXPECT_EQ(saved->h, kHeight);
    // A known 32-bit layout lets the first pixel, the top left one, be read as one Uint32. Both
    // sides of the comparison get full alpha, so only colour counts: 10, 20, 30 becomes
    // 0xFF0A141E.
    SurfacePtr pixels(SDL_ConvertSurfaceFormat(saved.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    const Uint32 corner = *static_cast<const Uint32*>(pixels->pixels);
    EXPECT_EQ(corner | 0xFF000000, SDL_MapRGB(pixels->format, 10, 20, 30) | 0xFF000000) << "the camera's background";
    EXPECT_EQ(FilesIn(file.parent_path()), std::vector<std::string>{"shot.png"}) << "no temporary file is left";

    // White shows whether a later frame draws: the pixel would turn white, but it keeps the 10,
    // 20, 30 left by the picture's frame.
    camera->backgroundColor = Color::White();
    Frame(false);
    EXPECT_EQ(PixelAt(3, 3), render_test::ToRgb(kBackground)) << "the frames after it draw nothing again";
}

TEST_F(FramePictureTest, AFolderThatCannotBeMadeLeavesNoFileAndSaysWhy) {
    // A plain file holds the name the folder needs, so the folder cannot be created.
    ASSERT_TRUE(WriteFileAtomically(folder.path() / "taken", "a file where the folder should be"));
    const std::shared_ptr<const PictureOutcome> outcome = renderer.SaveNextFrame(folder.path() / "taken" / "shot.png");
    Frame(false);
    WaitFor(*outcome);
    EXPECT_FALSE(outcome->written());
    EXPECT_NE(outcome->problem().find("taken"), std::string::npos) << outcome->problem();
    // The list must match exactly, so neither shot.png nor a leftover temporary file may appear
    // beside the blocking file.
    EXPECT_EQ(FilesIn(folder.path()), std::vector<std::string>{"taken"});
}

}  // namespace
}  // namespace eng
