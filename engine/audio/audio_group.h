#pragma once

namespace eng {

// Which master volume a sound follows.
enum class AudioGroup { Effects, Music };

}  // namespace eng
