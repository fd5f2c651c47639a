#pragma once
// Memory for routines: coroutine frames and their scheduler states. Routines start all the time
// in a run (a swing's push, a fade), so freed blocks go back to per-thread free lists by size
// class and the next routine of that size takes one, without reaching the heap.
#include <cstddef>
#include <new>

namespace eng {

namespace routine_pool {
void* Allocate(std::size_t size);
// size is the one given to Allocate.
void Release(void* block, std::size_t size) noexcept;
}  // namespace routine_pool

// Lets std::allocate_shared keep a routine's state and its control block in the pool.
template <class T>
struct RoutinePoolAllocator {
    using value_type = T;
    RoutinePoolAllocator() = default;
    template <class U>
    RoutinePoolAllocator(const RoutinePoolAllocator<U>&) noexcept {}
    T* allocate(std::size_t n) { return static_cast<T*>(routine_pool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { routine_pool::Release(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const RoutinePoolAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace eng
