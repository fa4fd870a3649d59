// The C library's memory fill and copy, as WebAssembly's own instructions (bulk memory, in
// every browser with tail calls). The library built for size fills and copies a byte at a
// time, and a picture's pixels are megabytes: the first screen cleared and copied its
// surfaces at about a byte a nanosecond.
#include <cstddef>

extern "C" {

void* memset(void* to, int value, std::size_t count) {
    __builtin_memset(to, value, count);
    return to;
}

void* memcpy(void* __restrict to, const void* __restrict from, std::size_t count) {
    __builtin_memcpy(to, from, count);
    return to;
}

void* memmove(void* to, const void* from, std::size_t count) {
    __builtin_memmove(to, from, count);
    return to;
}

}
