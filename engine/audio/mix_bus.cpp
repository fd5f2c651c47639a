#include "engine/audio/mix_bus.h"

#include <algorithm>
#include <cmath>

namespace eng {

MixBus::MixBus(int frequency, int channels)
    : channels_(std::max(channels, 1)),
      release_(1 - std::exp(-1 / (kReleaseSeconds * static_cast<float>(std::max(frequency, 1))))) {}

void MixBus::Process(std::span<float> samples) {
    const auto step = static_cast<std::size_t>(channels_);
    for (std::size_t frame = 0; frame + step <= samples.size(); frame += step) {
        const std::span<float> channels = samples.subspan(frame, step);
        float peak = 0;
        for (float& s : channels) {
            s *= kHeadroom;
            peak = std::max(peak, std::fabs(s));
        }
        // The gain falls at once to what this frame needs and climbs back slowly: never over the ceiling.
        gain_ += (1 - gain_) * release_;
        if (peak * gain_ > kCeiling) gain_ = kCeiling / peak;
        for (float& s : channels) s *= gain_;
    }
}

}  // namespace eng
