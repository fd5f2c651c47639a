// The vineswing-server program itself: start-up failures, and a clean stop on SIGTERM.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace vserver {
namespace {

// The program with its stderr on a pipe.
class ServerProcess {
public:
    // Starts the program with both ends of the pipe set up before the fork, so parent and child
    // each inherit them. If pipe fails, pid_ stays -1 and stderr_ stays null, and NextLine then
    // returns an empty string.
    explicit ServerProcess(std::vector<std::string> arguments) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(pipeEnds[1], STDERR_FILENO);
            close(pipeEnds[0]);
            std::vector<char*> argv{const_cast<char*>(VINESWING_SERVER_BINARY)};
            // These pointers lead into the constructor's own copy of the arguments, which stays
            // alive until execv replaces the process. The null pointer added below ends the list,
            // as execv requires.
            for (std::string& argument : arguments) argv.push_back(argument.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            // Reached only if execv fails. _exit skips the exit handlers and stdio buffers copied
            // from the test process, and 127 differs from every status the tests expect.
            _exit(127);
        }
        // The parent must give up its write end, or fgets would never see end of file after the
        // child has gone and NextLine would hang.
        close(pipeEnds[1]);
        stderr_ = fdopen(pipeEnds[0], "r");
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() {
        // Once ExitStatus has reaped the child, its pid may belong to another process, so it must
        // not be signalled again.
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (stderr_ != nullptr) fclose(stderr_);
    }

    std::string NextLine() {
        char line[512];
        return stderr_ != nullptr && fgets(line, sizeof line, stderr_) != nullptr ? line : "";
    }
    void Signal(int signal) const { kill(pid_, signal); }
    // Blocks until the child ends. Death by a signal gives -1, so a SIGTERM that simply killed the
    // program would not pass for a clean exit with 0.
    int ExitStatus() {
        int status = 0;
        waitpid(pid_, &status, 0);
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    bool exited_ = false;
    FILE* stderr_ = nullptr;
};

TEST(ServerProgramTest, ServesUntilSigtermAndThenExitsCleanly) {
    // Port 0 lets the system pick a free port, so the test has to read the real one from the first
    // line on stderr before it can connect.
    ServerProcess server({"--port", "0", "--db", ":memory:"});
    const std::string first = server.NextLine();
    std::smatch port;
    ASSERT_TRUE(std::regex_search(first, port, std::regex("listening on http://127\\.0\\.0\\.1:(\\d+)"))) << first;
    httplib::Client client("http://127.0.0.1:" + port[1].str());
    const auto time = client.Get("/app/v1/game/gettime");
    ASSERT_TRUE(time);
    EXPECT_EQ(time->status, 200);
    server.Signal(SIGTERM);
    EXPECT_EQ(server.ExitStatus(), 0);
}

struct StartFailure {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    const char* message;
};

class ServerProgramStartTest : public testing::TestWithParam<StartFailure> {};

TEST_P(ServerProgramStartTest, NamesTheProblemAndExits) {
    ServerProcess server(GetParam().arguments);
    const std::string first = server.NextLine();
    EXPECT_NE(first.find(GetParam().message), std::string::npos) << first;
    EXPECT_EQ(server.ExitStatus(), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ServerProgramStartTest,
    testing::Values(
        StartFailure{"UnknownOption", {"--bogus"}, 2, "unknown option --bogus"},
        StartFailure{"DatabaseInAMissingFolder", {"--db", "/nonexistent/folder/x.db"}, 1, "sqlite: open"},
        StartFailure{"UnreachablePostgres",
                     {"--db", "postgresql:///vs?host=/nonexistent&connect_timeout=2"},
                     1,
                     "postgresql: connect"},
        StartFailure{
            "MissingParamsFile", {"--db", ":memory:", "--params", "/nonexistent.json"}, 1, "params: cannot read"},
        StartFailure{
            "MissingBundleFolder", {"--db", ":memory:", "--bundles", "/nonexistent"}, 1, "bundles: no folder"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vserver
