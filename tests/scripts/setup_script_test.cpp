// What the set-up installs for each use, and that a machine set up only to play configures the game.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/atomic_file.h"
#include "tests/platform/temp_folder.h"

namespace vs {
namespace {

// The folder that holds the resources folder, used below both to find scripts/setup and as the
// source folder for cmake.
const std::filesystem::path kSource = std::filesystem::path(VINESWING_RESOURCES).parent_path();

// Gives the command's exit code, or -1 when the shell was ended by a signal or could not be
// started.
int Shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Whether a build.ninja text has a build statement for target (alone or first of several outputs).
bool Builds(const std::string& ninja, const std::string& target) {
    // The leading newline ties the match to the start of a line, so the same words in the middle
    // of a line do not count.
    const std::string statement = "\nbuild " + target;
    for (std::size_t at = ninja.find(statement); at != std::string::npos; at = ninja.find(statement, at + 1)) {
        // The next character decides whether the whole name matched. Looking for "vineswing" in
        // "build vineswing-server: ..." finds '-' here, so the search goes on instead of taking
        // the server for the game.
        const char next = at + statement.size() < ninja.size() ? ninja[at + statement.size()] : '\0';
        if (next == ':' || next == ' ') return true;
    }
    return false;
}

// The stream is a temporary, so the file is written and closed before the permissions are set; a
// script still open for writing could not be run.
void WriteScript(const std::filesystem::path& file, const std::string& body) {
    std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

// The packages scripts/setup USE asks apt-get to install on a machine that has none of them.
std::set<std::string> PackagesInstalledFor(const std::string& use) {
    eng::test::TempFolder folder;
    const std::filesystem::path bin = folder.path() / "bin";
    const std::filesystem::path asked = folder.path() / "apt-get.txt";
    std::filesystem::create_directories(bin);
    // A dpkg-query that fails whatever it is asked makes each package look absent, id reports
    // root's number 0, and apt-get only appends its arguments to a file. Nothing is installed on
    // the machine running the test.
    WriteScript(bin / "dpkg-query", "exit 1");
    WriteScript(bin / "id", "echo 0");
    WriteScript(bin / "apt-get", "echo \"$@\" >> '" + asked.string() + "'");
    // The folder of fake commands comes first in PATH and shadows the real ones, while other tools
    // are still found behind it. USE is not quoted, so an empty one passes no argument at all.
    const int status = Shell("PATH='" + bin.string() + "':\"$PATH\" bash '" + (kSource / "scripts/setup").string() +
                             "' " + use + " >/dev/null");
    // An ASSERT would not compile here, as it returns without a value, so a failed script is
    // reported and the packages are still collected.
    EXPECT_EQ(status, 0) << use;
    std::set<std::string> packages;
    std::istringstream lines(eng::ReadFile(asked).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::vector<std::string> call{std::istream_iterator<std::string>(words), {}};
        // Calls such as "update" name no packages. From "install -y cmake" only cmake is kept.
        if (std::find(call.begin(), call.end(), "install") == call.end()) continue;
        for (const std::string& word : call) {
            if (!word.starts_with("-") && word != "install") packages.insert(word);
        }
    }
    return packages;
}

TEST(SetupScriptTest, PlayingInstallsNoTestDatabaseOrCompilerToolsAndTheFullSetUpInstallsThemAll) {
    const std::vector<std::string> game = {
        "cmake", "ninja-build", "libsdl2-mixer-dev", "fonts-wqy-microhei", "libbox2d-dev", "libcpp-httplib-dev"};
    const std::vector<std::string> stores = {"libsqlite3-dev", "libpq-dev"};
    const std::vector<std::string> testing = {"postgresql",       "clang",        "libclang-rt-14-dev", "llvm",
                                              "libbenchmark-dev", "libgtest-dev", "libgmock-dev",       "xvfb"};
    // Packages are checked group by group, so one that the script installs but no group names goes
    // unnoticed.
    const struct {
        const char* use;
        std::vector<std::vector<std::string>> with, without;
    } cases[] = {
        {"play", {game}, {stores, testing}},
        {"server", {game, stores}, {testing}},
        {"", {game, stores, testing}, {}},
    };
    for (const auto& c : cases) {
        const std::set<std::string> installed = PackagesInstalledFor(c.use);
        for (const auto& group : c.with) {
            for (const std::string& p : group) EXPECT_TRUE(installed.count(p)) << "'" << c.use << "' lacks " << p;
        }
        for (const auto& group : c.without) {
            for (const std::string& p : group) EXPECT_FALSE(installed.count(p)) << "'" << c.use << "' installs " << p;
        }
    }
}

// The play packages' pkg-config files without the stores', GoogleTest's and the benchmark
// library's; their CMake packages are switched off.
TEST(SetupScriptTest, WithoutTheTestAndServerPackagesTheGameStillConfiguresWithoutTestsOrServer) {
    eng::test::TempFolder folder;
    const std::filesystem::path pc = folder.path() / "pkgconfig";
    std::filesystem::create_directories(pc);
    const std::filesystem::path searched = folder.path() / "pc_path.txt";
    ASSERT_EQ(Shell("pkg-config --variable pc_path pkg-config > '" + searched.string() + "'"), 0);
    const std::set<std::string> hidden = {"sqlite3", "libpq",      "gtest",     "gtest_main",
                                          "gmock",   "gmock_main", "benchmark", "benchmark_main"};
    std::istringstream dirs(eng::ReadFile(searched).value_or(""));
    // The search path is one line split at colons, so its last folder still carries the newline,
    // which has to go before the folder can be opened.
    for (std::string dir; std::getline(dirs, dir, ':');) {
        while (!dir.empty() && dir.back() == '\n') dir.pop_back();
        // With an error code, a folder that does not exist gives an empty loop instead of an
        // exception. It also absorbs the clash when two folders hold the same file name: the first
        // link stays, as in pkg-config's own search order.
        std::error_code missing;
        for (const auto& entry : std::filesystem::directory_iterator(dir, missing)) {
            const std::filesystem::path file = entry.path();
            if (file.extension() != ".pc" || hidden.count(file.stem().string())) continue;
            std::filesystem::create_symlink(file, pc / file.filename(), missing);
        }
    }
    const std::filesystem::path build = folder.path() / "build";
    // PKG_CONFIG_LIBDIR replaces pkg-config's built-in folders, where PKG_CONFIG_PATH would only
    // add to them, so the hidden libraries are not found there.
    const int status =
        Shell("PKG_CONFIG_LIBDIR='" + pc.string() + "' cmake -S '" + kSource.string() + "' -B '" + build.string() +
              "' -G Ninja -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON "
              "-DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON > '" +
              (folder.path() / "configure.txt").string() + "' 2>&1");
    const std::string output = eng::ReadFile(folder.path() / "configure.txt").value_or("");
    ASSERT_EQ(status, 0) << output;
    const std::string ninja = eng::ReadFile(build / "build.ninja").value_or("");
    EXPECT_TRUE(Builds(ninja, "vineswing"));
    EXPECT_TRUE(Builds(ninja, "vs_sounds"));
    EXPECT_FALSE(Builds(ninja, "vs_tests")) << output;
    EXPECT_FALSE(Builds(ninja, "vineswing-server")) << output;
}

}  // namespace
}  // namespace vs
