#pragma once

namespace vs {

// What a rewarded video reports to its listeners.
enum class VideoEventType : int { OnVideoLoaded = 0, OnVideoPlay = 1, OnVideoClose = 2 };

}  // namespace vs
