/*
 * One thread submits snapshots and a worker loop writes them, with a single optional slot,
 * pending_, between them under one mutex. Submit fills the slot and signals wake_; the worker
 * empties it, writes without the lock and signals idle_ once nothing waits, which is what Flush
 * sleeps on. Written or replaced buffers go back through spare_, and failure messages wait in
 * problems_ until the next Submit or Flush logs them.
 */
#include "engine/platform/background_writer.h"

#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/atomic_file.h"

namespace eng {

BackgroundWriter::BackgroundWriter(std::filesystem::path file)
    : file_(std::move(file)), worker_([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    Flush();
    {
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
}

void BackgroundWriter::Submit(std::string bytes) {
    std::unique_lock lock(mutex_);
    // The worker has not taken this snapshot yet, so it is dropped unwritten: with A being
    // written, B waiting and C submitted, the file gets A, then C.
    if (pending_) Recycle(std::move(*pending_));
    pending_ = std::move(bytes);
    ReportProblems(lock);
    wake_.notify_one();
}

std::string BackgroundWriter::TakeSpareBuffer() {
    std::lock_guard lock(mutex_);
    return std::exchange(spare_, {});
}

void BackgroundWriter::Recycle(std::string&& buffer) {
    buffer.clear();
    if (buffer.capacity() > spare_.capacity()) spare_ = std::move(buffer);
}

void BackgroundWriter::Flush() {
    std::unique_lock lock(mutex_);
    // An empty slot alone is not enough, as the worker empties it before it starts writing.
    idle_.wait(lock, [this] { return !pending_ && !writing_; });
    ReportProblems(lock);
}

int BackgroundWriter::writtenCount() const {
    std::lock_guard lock(mutex_);
    return written_;
}

int BackgroundWriter::failedCount() const {
    std::lock_guard lock(mutex_);
    return failed_;
}

void BackgroundWriter::ReportProblems(std::unique_lock<std::mutex>& lock) {
    std::vector<std::string> problems = std::exchange(problems_, {});
    // Logging happens unlocked so the worker is not held up; the caller gets the lock back as it
    // was.
    lock.unlock();
    for (const std::string& problem : problems) Log::Error(problem);
    lock.lock();
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        // Reached only when stopping; a snapshot still waiting is written first.
        if (!pending_) return;
        std::string bytes = std::move(*pending_);
        pending_.reset();
        writing_ = true;
        lock.unlock();
        std::error_code ignored;  // a folder that cannot be made fails the write, which reports it
        std::filesystem::create_directories(file_.parent_path(), ignored);
        const std::optional<std::string> problem = TryWriteFileAtomically(file_, bytes);
        lock.lock();
        writing_ = false;
        Recycle(std::move(bytes));
        if (problem) {
            problems_.push_back(*problem);
            ++failed_;
        } else {
            ++written_;
        }
        if (!pending_) idle_.notify_all();
    }
}

}  // namespace eng
