// Kills the real game at random moments while it plays by itself: whatever moment the kill hits,
// the save and the preferences still parse and the lifetime statistics never go backwards.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <random>
#include <string>
#include <thread>

#include "engine/platform/atomic_file.h"
#include "tests/platform/temp_folder.h"

namespace vs {
namespace {

namespace fs = std::filesystem;

// The lifetime figures that only ever grow.
struct Totals {
    std::int64_t deaths = 0;
    double distance = 0;
};

class SaveKillTest : public ::testing::Test {
protected:
    // Starts the app playing by itself, long enough to be killed before it ends.
    pid_t Start(int frames) const {
        const std::string framesText = std::to_string(frames), dataText = data.string();
        const pid_t child = ::fork();
        if (child == 0) {
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
            const char* argv[] = {VINESWING_APP, "--headless", "--autoplay", "--frames", framesText.c_str(),
                                  "--data-dir", dataText.c_str(), nullptr};
            ::execv(VINESWING_APP, const_cast<char* const*>(argv));
            std::_Exit(127);
        }
        return child;
    }
    static int Wait(pid_t child) {
        int status = 0;
        ::waitpid(child, &status, 0);
        return status;
    }

    // The save's totals; a failure when the file is there but does not parse as a save.
    std::optional<Totals> ReadSave() const {
        const std::optional<std::string> text = eng::ReadFile(data / "save.xml");
        if (!text) return std::nullopt;
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_buffer(text->data(), text->size())) << *text;
        const pugi::xml_node total = doc.child("root").child("total_report");
        EXPECT_TRUE(total && doc.child("root").child("role") && doc.child("root").child("rope")) << *text;
        return Totals{total.child("death").text().as_llong(-1), total.child("distance").text().as_double(-1)};
    }
    void ExpectPrefsIntact() const {
        const nlohmann::json prefs = nlohmann::json::parse(eng::ReadFile(data / "prefs.json").value_or(""), nullptr, false);
        ASSERT_TRUE(prefs.is_object());
        EXPECT_EQ(prefs["int"]["Rate"], 1);
    }
    void ExpectNothingSetAside() const {
        for (const auto& entry : fs::directory_iterator(data)) {
            const std::string name = entry.path().filename().string();
            EXPECT_EQ(name.find(".broken-"), std::string::npos) << name;
            EXPECT_EQ(name.find(".corrupt-"), std::string::npos) << name;
        }
    }

    eng::test::TempFolder folder;
    fs::path data = folder.path() / "data";
};

TEST_F(SaveKillTest, KilledAtAnyMomentTheDataParsesAndNeverGoesBack) {
    fs::create_directories(data);
    ASSERT_TRUE(eng::WriteFileAtomically(data / "prefs.json", R"({"int": {"Rate": 1}, "float": {}, "string": {}})"));
    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> killAfterMs(100, 900);
    std::optional<Totals> last;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t game = Start(1000000);
        ASSERT_GT(game, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(random)));
        ::kill(game, SIGKILL);
        const int status = Wait(game);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended by itself (status " << status << ")";
        const std::optional<Totals> now = ReadSave();
        if (last) {
            ASSERT_TRUE(now) << "the save disappeared";
            EXPECT_GE(now->deaths, last->deaths);
            EXPECT_GE(now->distance, last->distance);
        }
        if (now) last = now;
        ExpectPrefsIntact();
        ExpectNothingSetAside();
    }
    // A last run to its end, long enough for the bot to fall at least once: the game did make
    // progress, and kept what the killed runs saved.
    const int status = Wait(Start(6000));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::optional<Totals> ended = ReadSave();
    ASSERT_TRUE(ended);
    EXPECT_GT(ended->deaths, 0);
    if (last) {
        EXPECT_GE(ended->deaths, last->deaths);
    }
    ExpectPrefsIntact();
    ExpectNothingSetAside();
    for (const auto& entry : fs::directory_iterator(data)) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
            << "temporary files of killed writes are cleared at start: " << entry.path();
    }
}

}  // namespace
}  // namespace vs
