#include "engine/core/routine_pool.h"

#include <array>
#include <utility>

namespace eng::routine_pool {
namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32;  // blocks up to 2 KiB; larger frames use the heap directly

struct FreeBlock {
    FreeBlock* next;
};

// Set once the thread's lists are gone: a routine that outlives them (a static owner's, at exit)
// frees its memory to the heap.
thread_local bool t_listsGone = false;

// Blocks are taken and given back on one thread; a block freed on another thread simply joins
// that thread's lists.
class FreeLists {
public:
    FreeLists() = default;
    FreeLists(const FreeLists&) = delete;
    FreeLists& operator=(const FreeLists&) = delete;
    ~FreeLists() {
        for (FreeBlock*& head : heads_) {
            while (head) ::operator delete(std::exchange(head, head->next));
        }
        t_listsGone = true;
    }
    FreeBlock*& head(std::size_t sizeClass) { return heads_[sizeClass]; }

private:
    std::array<FreeBlock*, kClasses> heads_{};
};

thread_local FreeLists t_lists;

std::size_t SizeClass(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGranule; }

}  // namespace

void* Allocate(std::size_t size) {
    const std::size_t sizeClass = SizeClass(size);
    if (sizeClass >= kClasses || t_listsGone) return ::operator new(size);
    FreeBlock*& head = t_lists.head(sizeClass);
    if (!head) return ::operator new((sizeClass + 1) * kGranule);
    return std::exchange(head, head->next);
}

void Release(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t sizeClass = SizeClass(size);
    if (sizeClass >= kClasses || t_listsGone) return ::operator delete(block);
    FreeBlock*& head = t_lists.head(sizeClass);
    head = ::new (block) FreeBlock{head};
}

}  // namespace eng::routine_pool
