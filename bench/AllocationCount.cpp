// The global operator new of a benchmark program, counting every call.
#include "bench/AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {
std::size_t g_allocations = 0;

// Both operator new forms come here, so arrays count too. A 0-byte request asks malloc for 1 byte,
// because malloc(0) may return null, which would be taken as failure and throw bad_alloc.
void* Allocate(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

std::size_t bench::Allocations() {
    return g_allocations;
}

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
// The sized forms ignore the size and free like the unsized ones, since every block came from
// malloc.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
