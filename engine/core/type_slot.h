#pragma once
// A small number per type, handed out on first use and kept for the run: a table indexed by it
// finds a type's entry without hashing.
#include <cstddef>

namespace eng {

std::size_t NextTypeSlot();

template <class T>
std::size_t TypeSlot() {
    static const std::size_t slot = NextTypeSlot();
    return slot;
}

}  // namespace eng
