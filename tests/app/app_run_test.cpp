// Runs the built app as a player or CI would.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/atomic_file.h"
#include "engine/render/sdl_handles.h"
#include "tests/platform/temp_folder.h"

namespace vs {
namespace {

// Starts the app through the shell, with its data and error output in a temporary folder belonging
// to the test.
class AppRun : public ::testing::Test {
protected:
    // The exit status of the app with these arguments; its stderr goes to err.txt.
    int Run(const std::string& arguments) const {
        // The arguments are left unquoted so that the shell splits them into words. Each run
        // overwrites err.txt, so Stderr() speaks for the latest run only.
        const std::string command = std::string(VINESWING_APP) + " --data-dir '" + (folder.path() / "data").string() +
                                    "' " + arguments + " 2>'" + (folder.path() / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        // std::system returns a wait status, not an exit code; -1 stands for anything but a normal
        // exit and matches no expected code.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Stderr() const { return eng::ReadFile(folder.path() / "err.txt").value_or(""); }
    std::string In(const char* name) const { return (folder.path() / name).string(); }

    eng::test::TempFolder folder;
};

// Whether the image has at least two different pixels.
bool HasSeveralColours(SDL_Surface& image) {
    // A 32-bit format lets each pixel be compared as one Uint32, whatever the file's own format.
    eng::SurfacePtr rgba(SDL_ConvertSurfaceFormat(&image, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return false;
    const auto* first = static_cast<const Uint32*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // The pitch is in bytes and may exceed the width times four, so rows are found by byte
        // offset.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) {
            if (row[x] != *first) return true;
        }
    }
    return false;
}

TEST_F(AppRun, HeadlessRunWritesScreenshotAndReport) {
    // Past the 3 s logo, into the game scene.
    ASSERT_EQ(Run("--headless --frames 400 --screenshot " + In("out.png") + "@60 --report " + In("r.json")), 0)
        << Stderr();

    eng::SurfacePtr image(IMG_Load(In("out.png").c_str()));
    ASSERT_TRUE(image) << IMG_GetError();
    EXPECT_EQ(image->w, 1920);
    EXPECT_EQ(image->h, 1080);
    // A blank picture would pass the size checks above.
    EXPECT_TRUE(HasSeveralColours(*image));

    const auto text = eng::ReadFile(In("r.json"));
    ASSERT_TRUE(text.has_value());
    // With exceptions off, bad JSON gives a discarded value, which the is_object check then
    // catches.
    const nlohmann::json report = nlohmann::json::parse(*text, nullptr, false);
    ASSERT_TRUE(report.is_object()) << *text;
    EXPECT_EQ(report["frames"], 400);
    EXPECT_GT(report["seconds"].get<double>(), 0.0);
    EXPECT_GT(report["fps"].get<double>(), 0.0);
    EXPECT_GE(report["cycles"].get<int>(), 1) << "the first stretch of world";
    EXPECT_GT(report["objects"].get<int>(), 0);
}

TEST_F(AppRun, AnOutputFileThatCannotBeWrittenFailsBeforeTheRun) {
    const std::string missing = In("no-such-folder") + "/file";
    // The last option names the temporary folder itself, a path that exists but cannot be written
    // as a file.
    for (const std::string& option : {"--screenshot " + missing + ".png", "--trace " + missing + ".jsonl",
                                      "--report " + missing + ".json", "--screenshot " + In("")}) {
        // Clears any report of an earlier round, so the check below speaks for this round alone.
        std::filesystem::remove(In("r.json"));
        // A second --report would compete with the bad one under test, so that round goes without.
        const std::string report = option.starts_with("--report") ? "" : " --report " + In("r.json");
        EXPECT_EQ(Run("--headless --frames 30 " + option + report), 1) << option;
        const std::string err = Stderr();
        EXPECT_NE(err.find("cannot write"), std::string::npos) << option << ": " << err;
        EXPECT_FALSE(std::filesystem::exists(In("r.json"))) << option << ": the run must not start";
    }
}

TEST_F(AppRun, BadCommandLineExitsWithUsage) {
    for (const char* arguments : {"--bogus", "--frames", "--frames zero", "--lang fr"}) {
        // Status 2 marks a bad command line, apart from the 1 used for unwritable outputs.
        EXPECT_EQ(Run(arguments), 2) << arguments;
        const std::string err = Stderr();
        EXPECT_NE(err.find("usage: vineswing"), std::string::npos) << err;
        // The first newline must also be the last character, so a message without one fails as
        // well.
        EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
    }
}

}  // namespace
}  // namespace vs
