// Any JSON as a clip file, then the clip played across and beyond its length.
#include <cstdlib>

#include "engine/anim/animation_clip.h"
#include "tests/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const nlohmann::json json = eng::fuzz::Json(data, size);
    if (json.is_discarded()) return 0;
    const auto clip = eng::AnimationClip::FromJson(json, "Fuzz/Clip");
    if (!clip) return 0;
    for (const float stateTime : {-1.0f, 0.0f, 0.3f, clip->length(), clip->length() * 2.5f}) {
        const float time = clip->ClipTime(stateTime);
        for (const eng::AnimTrack& track : clip->tracks()) {
            if (track.keys.empty()) std::abort();
            (void)track.Evaluate(time);
        }
    }
    return 0;
}
