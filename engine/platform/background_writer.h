#pragma once
// Writes snapshots of one file on a worker thread, so that a frame never waits for the disk. One
// write is in flight at a time; a newer snapshot replaces one still waiting, so the file always
// ends at the latest. Every write is atomic (see atomic_file.h).
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace eng {

class BackgroundWriter {
public:
    explicit BackgroundWriter(std::filesystem::path file);
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;
    // Flushes: the last snapshot reaches the disk before the worker stops.
    ~BackgroundWriter();

    // Queues bytes as the file's next content; returns at once.
    void Submit(std::string bytes);
    // An emptied buffer of an earlier snapshot (or a new one): serialising the next snapshot into
    // it reuses its memory, so a save in steady play allocates nothing.
    std::string TakeSpareBuffer();
    // Waits until the last snapshot is written (or failed).
    void Flush();
    // Files written so far.
    int writtenCount() const;
    // Writes that failed so far (each is logged).
    int failedCount() const;

private:
    void Run();
    // Keeps the larger of a written buffer and the spare one; called with the lock held.
    void Recycle(std::string&& buffer);
    // Logs the worker's failures on the calling thread (the log is not thread-safe).
    void ReportProblems(std::unique_lock<std::mutex>& lock);

    const std::filesystem::path file_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<std::string> pending_;
    std::string spare_;
    bool writing_ = false;
    bool stopping_ = false;
    int written_ = 0;
    int failed_ = 0;
    std::vector<std::string> problems_;
    std::thread worker_;  // last: it starts once everything above exists
};

}  // namespace eng
