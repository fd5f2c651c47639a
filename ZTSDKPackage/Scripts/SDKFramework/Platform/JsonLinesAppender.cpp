/*
 * Queues text lines in memory and writes them to a file in batches on one worker thread. Append
 * fills waiting_, and Run swaps the whole queue out, then rotates and writes without holding the
 * lock, so callers are not held up by the disk. Failures travel back through problems_ and are
 * logged by a later Append, Flush or the destructor. One mutex guards both queues and both flags.
 */
#include "ZTSDKPackage/Scripts/SDKFramework/Platform/JsonLinesAppender.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace zt {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Empty on success, else why the file could not make room.
std::string RotateWhenFull(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // A size that cannot be read, as for a file not yet created, means no rotation. The check
    // comes before the write, so a batch may carry the file past the limit; the next batch then
    // rotates it.
    if (error || size < maxBytes) return {};
    std::filesystem::rename(path, path.string() + ".1", error);
    return error ? "cannot rotate " + path.string() + ": " + error.message() : std::string();
}

// Empty on success, else why the batch was lost.
std::string AppendBatch(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    // The user's alone, like every file the game writes.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    // Once fdopen succeeds the stream owns the descriptor; if it fails, the descriptor still has
    // to be closed by hand below.
    std::unique_ptr<std::FILE, FileCloser> file(descriptor < 0 ? nullptr : ::fdopen(descriptor, "ab"));
    if (!file) {
        if (descriptor >= 0) ::close(descriptor);
        return "cannot open " + path.string();
    }
    for (const std::string& line : lines) {
        if (std::fwrite(line.data(), 1, line.size(), file.get()) != line.size() ||
            std::fputc('\n', file.get()) == EOF) {
            return "cannot write " + path.string();
        }
    }
    // Flushed explicitly because buffered writes may fail only here, and FileCloser ignores the
    // result of fclose.
    if (std::fflush(file.get()) != 0) return "cannot write " + path.string();
    return {};
}

}  // namespace

JsonLinesAppender::JsonLinesAppender(std::filesystem::path file, std::uintmax_t maxBytes)
    : file_(std::move(file)), maxBytes_(maxBytes), worker_([this] { Run(); }) {}

JsonLinesAppender::~JsonLinesAppender() {
    {
        // Set under the lock so the worker cannot miss the change between testing its condition
        // and going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
    // The worker has been joined, so problems_ can be read without the lock.
    for (const std::string& problem : problems_) eng::Log::Error("Analytics: " + problem);
}

void JsonLinesAppender::Append(std::string line) {
    std::unique_lock lock(mutex_);
    ReportProblems(lock);
    waiting_.push_back(std::move(line));
    lock.unlock();
    wake_.notify_one();
}

void JsonLinesAppender::Flush() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: a swapped-out batch may still be on its way to disk, which
    // writing_ shows.
    idle_.wait(lock, [this] { return waiting_.empty() && !writing_; });
    ReportProblems(lock);
}

// Expects the lock held and returns with it held, but releases it while logging, so guarded state
// may change across the call.
void JsonLinesAppender::ReportProblems(std::unique_lock<std::mutex>& lock) {
    if (problems_.empty()) return;
    std::vector<std::string> problems = std::move(problems_);
    problems_.clear();
    lock.unlock();
    for (const std::string& problem : problems) eng::Log::Error("Analytics: " + problem);
    lock.lock();
}

void JsonLinesAppender::Run() {
    std::vector<std::string> batch;
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        // Reached with nothing waiting only when stopping, so lines queued before the stop are
        // still written.
        if (waiting_.empty()) return;
        batch.swap(waiting_);
        writing_ = true;
        lock.unlock();
        std::string problem = RotateWhenFull(file_, maxBytes_);
        // A failed rotation skips the append, and that batch is dropped so the file does not keep
        // growing.
        if (problem.empty()) problem = AppendBatch(file_, batch);
        batch.clear();
        lock.lock();
        writing_ = false;
        if (!problem.empty()) problems_.push_back(std::move(problem));
        idle_.notify_all();
    }
}

}  // namespace zt
