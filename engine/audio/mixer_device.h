#pragma once
// Owns SDL's audio subsystem and SDL_mixer while open. SDL_mixer is process-wide, so at most one
// device is open at a time. The mixer works in float, where voices add up without clipping, and
// its sum passes the mix bus (headroom and limiter) before SDL converts it for the speakers.
#include <memory>
#include <string>

#include "engine/audio/mix_bus.h"

namespace eng {

class MixerDevice {
public:
    enum class Output { Speakers, Silent };

    // Silent output opens SDL's dummy driver: clips still decode and channels run, nothing is heard.
    // Null with the reason in error when the device cannot be opened.
    static std::unique_ptr<MixerDevice> Open(Output output, int channels, std::string& error);

    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;
    ~MixerDevice();

    Output output() const { return output_; }
    int frequency() const { return frequency_; }
    // Bytes of one sample frame (all channels) in the device format.
    int frameBytes() const { return frameBytes_; }

private:
    MixerDevice(Output output, int frequency, int channels, int frameBytes)
        : output_(output), frequency_(frequency), frameBytes_(frameBytes), bus_(frequency, channels) {}
    static void ApplyBus(int channel, void* stream, int bytes, void* device);

    Output output_;
    int frequency_;
    int frameBytes_;
    MixBus bus_;  // the audio thread's alone once registered
};

}  // namespace eng
