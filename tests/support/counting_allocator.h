// Replaces the global allocation functions to count every allocation of the program.
// Include it in exactly one source file of a test program of its own.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace velmox::test {

// Allocations made since the program started.
inline std::atomic<long> Allocations{0};

} // namespace velmox::test

// The replacements pair malloc with free; g++ cannot see that through inlining and
// warns about a mismatch that is not there.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    ++velmox::test::Allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
