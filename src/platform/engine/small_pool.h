#pragma once
// Memory for components: same-sized blocks kept together in large chunks, so that the
// components the frame loop visits each frame sit close in memory instead of spread over
// the whole heap (a frame of a large scene then costs in proportion to its work, not to the
// cache and page misses of a scattered heap). Freed blocks are reused, chunks are kept.
// Under AddressSanitizer it hands out ordinary heap blocks, so that use after free is caught.
#include <cstddef>

namespace engine {

class SmallPool {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size) noexcept;
    // Blocks above this size come from the ordinary heap.
    static constexpr std::size_t kLargest = 1024;
};

}  // namespace engine
