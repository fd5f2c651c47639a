/*
 * Hands out consecutive indices, starting at zero.
 */
#include "engine/core/type_slot.h"

#include <atomic>

namespace eng {

std::size_t NextTypeSlot() {
    // Atomic, so concurrent first uses get different slots.
    static std::atomic<std::size_t> next{0};
    return next++;
}

}  // namespace eng
