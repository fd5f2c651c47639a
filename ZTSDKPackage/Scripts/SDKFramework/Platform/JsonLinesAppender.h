#pragma once
// Appends lines to a file on a worker thread, so that a frame never waits for the disk. Lines
// keep their order; a failure is logged on the thread that appends next (the log is not
// thread-safe) and costs the lines of that batch only. A file grown past its limit becomes
// "<file>.1" (replacing the one before) and a new file starts, so the two together stay bounded.
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zt {

class JsonLinesAppender {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 4 << 20;

    explicit JsonLinesAppender(std::filesystem::path file, std::uintmax_t maxBytes = kDefaultMaxBytes);
    JsonLinesAppender(const JsonLinesAppender&) = delete;
    JsonLinesAppender& operator=(const JsonLinesAppender&) = delete;
    // Writes what is still waiting before the worker stops.
    ~JsonLinesAppender();

    // Queues one line (without its line end); returns at once.
    void Append(std::string line);
    // Waits until every line queued so far is written (or failed).
    void Flush();
    const std::filesystem::path& file() const { return file_; }

private:
    void Run();
    void ReportProblems(std::unique_lock<std::mutex>& lock);

    const std::filesystem::path file_;
    const std::uintmax_t maxBytes_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<std::string> waiting_;
    std::vector<std::string> problems_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread worker_;  // last: it starts once everything above exists
};

}  // namespace zt
