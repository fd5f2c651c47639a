/*
 * Encodes a surface to PNG in memory, then writes the bytes to disk in one go, on a worker per
 * picture. Write moves the surface and a share of the outcome into the job, and the job's last act
 * is Finish, which hands the result to whoever polls the outcome. An empty problem string means
 * success throughout.
 */
#include "engine/render/picture_writer.h"

#include <SDL_image.h>

#include <chrono>
#include <system_error>
#include <utility>

#include "engine/platform/atomic_file.h"

namespace eng {
namespace {

// An SDL stream that appends what is written to it to a string.
size_t SDLCALL AppendTo(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    // Items, not bytes: SDL takes a smaller number than count as a failed write.
    return count;
}
Sint64 SDLCALL NoSize(SDL_RWops*) { return -1; }
Sint64 SDLCALL NoSeek(SDL_RWops*, Sint64, int) { return -1; }
size_t SDLCALL NoRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
int SDLCALL Free(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

// The picture as PNG bytes; empty, with the problem, when it cannot be encoded.
std::string EncodePng(SDL_Surface& picture, std::string& problem) {
    std::string bytes;
    RWopsPtr stream(SDL_AllocRW());
    if (!stream) {
        problem = SDL_GetError();
        return {};
    }
    stream->size = NoSize;
    stream->seek = NoSeek;
    stream->read = NoRead;
    stream->write = AppendTo;
    stream->close = Free;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &bytes;
    // The 0 leaves the stream open, so that stream alone closes it.
    if (IMG_SavePNG_RW(&picture, stream.get(), 0) != 0) {
        problem = IMG_GetError();
        return {};
    }
    return bytes;
}

// Runs on a worker: nothing here may log (the log is the main thread's).
std::string WritePng(SDL_Surface& picture, const std::filesystem::path& file) {
    std::string problem;
    const std::string bytes = EncodePng(picture, problem);
    if (bytes.empty()) return "cannot encode the picture: " + problem;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) return "cannot make the folder " + file.parent_path().string() + ": " + error.message();
    // No value means the write succeeded; it becomes the empty problem that written() looks for.
    return TryWriteFileAtomically(file, bytes).value_or("");
}

}  // namespace

void PictureOutcome::Finish(std::string problem) {
    problem_ = std::move(problem);
    // Stored after problem_, with release order, so a thread that sees done() also sees the
    // finished text.
    done_.store(true, std::memory_order_release);
}

PictureWriter::~PictureWriter() {
    for (std::future<void>& job : inFlight_) job.wait();
}

void PictureWriter::Write(SurfacePtr picture, std::shared_ptr<PictureOutcome> outcome) {
    // Drops finished jobs only: destroying the future of a running std::async job would block here
    // until it ended.
    std::erase_if(inFlight_, [](const std::future<void>& job) {
        return job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (!picture) return outcome->Finish("no picture to write");
    inFlight_.push_back(std::async(std::launch::async, [picture = std::move(picture), outcome = std::move(outcome)] {
        outcome->Finish(WritePng(*picture, outcome->file()));
    }));
}

}  // namespace eng
