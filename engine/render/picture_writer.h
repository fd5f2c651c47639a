#pragma once
// Pictures written as PNG files on worker threads: encoding a whole frame takes longer than a
// frame. Each file is written whole (atomic_file.h), its folder made when missing. Whoever asked
// for a picture looks at its outcome without waiting.
#include <atomic>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sdl_handles.h"

namespace eng {

// What became of one picture: not yet, on disk, or why not.
class PictureOutcome {
public:
    explicit PictureOutcome(std::filesystem::path file) : file_(std::move(file)) {}
    PictureOutcome(const PictureOutcome&) = delete;
    PictureOutcome& operator=(const PictureOutcome&) = delete;

    const std::filesystem::path& file() const { return file_; }
    bool done() const { return done_.load(std::memory_order_acquire); }
    // True once the whole file is on disk.
    bool written() const { return done() && problem_.empty(); }
    // Once done: why the file is not there; empty when it is.
    const std::string& problem() const { return problem_; }

    // Written (an empty problem) or failed; called once, by whoever writes the picture.
    void Finish(std::string problem);

private:
    const std::filesystem::path file_;
    std::string problem_;
    std::atomic<bool> done_{false};
};

class PictureWriter {
public:
    PictureWriter() = default;
    PictureWriter(const PictureWriter&) = delete;
    PictureWriter& operator=(const PictureWriter&) = delete;
    // Waits for the pictures still being written.
    ~PictureWriter();

    // Encodes the picture and writes it to the outcome's file on a worker; returns at once.
    void Write(SurfacePtr picture, std::shared_ptr<PictureOutcome> outcome);

private:
    std::vector<std::future<void>> inFlight_;
};

}  // namespace eng
