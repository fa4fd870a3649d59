/*
 * Serves small blocks from one free list per size class and passes other sizes to the heap. An
 * empty list is refilled by cutting up a new chunk. One mutex covers all the lists, so blocks may
 * be freed on another thread than the one that took them.
 */
#include "platform/engine/small_pool.h"

#include <array>
#include <mutex>
#include <new>
#include <vector>

namespace engine {
namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGranule = 16;
constexpr std::size_t kClasses = SmallPool::kLargest / kGranule;
constexpr std::size_t kChunkBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct Pools {
    std::mutex mutex;
    std::array<FreeBlock*, kClasses> free{};
    std::vector<void*> chunks;
};

Pools& pools() {
    // Never destroyed: components of static lifetime may be freed after this would be.
    static Pools* p = new Pools();
    return *p;
}

// Sizes 1 to 16 give class 0, 17 gives 32 / 16 - 1 = 1 and 1024 gives 63, the last. Size 0 would
// wrap round, so callers rule it out first.
std::size_t classOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }
}  // namespace

void* SmallPool::Allocate(std::size_t size) {
    if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
    const std::size_t cls = classOf(size);
    Pools& p = pools();
    std::lock_guard lock(p.mutex);
    if (!p.free[cls]) {
        const std::size_t block = (cls + 1) * kGranule;
        char* chunk = static_cast<char*>(::operator new(kChunkBytes));
        p.chunks.push_back(chunk);
        // A tail too short for a block stays unused: 48-byte blocks fit 1365 times and leave 16
        // bytes.
        for (std::size_t at = 0; at + block <= kChunkBytes; at += block) {
            auto* b = reinterpret_cast<FreeBlock*>(chunk + at);
            b->next = p.free[cls];
            p.free[cls] = b;
        }
    }
    FreeBlock* b = p.free[cls];
    p.free[cls] = b->next;
    return b;
}

void SmallPool::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    // This must mirror the test in Allocate, and the size must be the one allocated, or the block
    // joins the wrong list.
    if (!kPooled || size == 0 || size > kLargest) {
        ::operator delete(block);
        return;
    }
    Pools& p = pools();
    std::lock_guard lock(p.mutex);
    auto* b = static_cast<FreeBlock*>(block);
    const std::size_t cls = classOf(size);
    b->next = p.free[cls];
    p.free[cls] = b;
}

}  // namespace engine
