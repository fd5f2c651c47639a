/*
 * Decodes sound files through SDL_mixer and works out their length from the decoded size; the clip
 * then owns the samples.
 */
#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>

#include "engine/audio/mixer_device.h"

namespace eng {

void AudioClip::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

std::shared_ptr<AudioClip> AudioClip::Decode(const std::filesystem::path& file, const MixerDevice& device,
                                             std::string name, std::string& error) {
    // The final 1 makes SDL_mixer close the file stream.
    ChunkPtr chunk(Mix_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1));
    if (!chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    // Samples are already in device format: at 4 bytes a frame and 44100 Hz, 176400 bytes last 1
    // second.
    const double frames = static_cast<double>(chunk->alen) / device.frameBytes();
    const auto duration = static_cast<float>(frames / device.frequency());
    return std::make_shared<AudioClip>(std::move(name), duration, std::move(chunk));
}

}  // namespace eng
