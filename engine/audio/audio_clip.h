#pragma once
// A decoded sound (WAV or Ogg), ready for the mixer, and its length in seconds.
#include <filesystem>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace eng {

class MixerDevice;

class AudioClip {
public:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    // A clip without samples plays silently for its duration.
    AudioClip(std::string name, float duration, ChunkPtr chunk = {})
        : name_(std::move(name)), duration_(duration), chunk_(std::move(chunk)) {}

    // Decodes a file for the open device; null with the reason in error.
    static std::shared_ptr<AudioClip> Decode(const std::filesystem::path& file, const MixerDevice& device,
                                             std::string name, std::string& error);

    const std::string& name() const { return name_; }
    float duration() const { return duration_; }
    Mix_Chunk* chunk() const { return chunk_.get(); }

private:
    std::string name_;
    float duration_;
    ChunkPtr chunk_;
};

}  // namespace eng
