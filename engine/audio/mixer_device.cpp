#include "engine/audio/mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <span>

namespace eng {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;

}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::Open(Output output, int channels, std::string& error) {
    // The dummy driver is demand-only in SDL, so silent output has to ask for it by name.
    if (output == Output::Silent) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        error = SDL_GetError();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        return nullptr;
    }
    // SDL converts to the speakers' own format after the bus; float is what the mixer keeps.
    if (Mix_OpenAudio(kFrequency, AUDIO_F32SYS, kOutputChannels, kBufferFrames) < 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        return nullptr;
    }
    // Ogg support may live in a plug-in; without it only WAV clips load, which the loader reports.
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(channels);

    int frequency = 0, deviceChannels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &deviceChannels);
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * deviceChannels;
    std::unique_ptr<MixerDevice> device(new MixerDevice(output, frequency, deviceChannels, frameBytes));
    Mix_RegisterEffect(MIX_CHANNEL_POST, &MixerDevice::ApplyBus, nullptr, device.get());
    return device;
}

void MixerDevice::ApplyBus(int, void* stream, int bytes, void* device) {
    const std::span<float> samples(static_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
    static_cast<MixerDevice*>(device)->bus_.Process(samples);
}

MixerDevice::~MixerDevice() {
    Mix_UnregisterEffect(MIX_CHANNEL_POST, &MixerDevice::ApplyBus);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

}  // namespace eng
