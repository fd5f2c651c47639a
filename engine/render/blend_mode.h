#pragma once

namespace eng {

// How a draw combines with what is already drawn.
enum class BlendMode { Alpha, Additive, Multiply, Opaque };

}  // namespace eng
