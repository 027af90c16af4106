// Counting the heap allocations of a benchmark program (AllocationCount.cpp replaces the global
// operator new of the program that links it).
#pragma once

#include <cstddef>

namespace bench {

/// Number of calls of operator new since the program started.
std::size_t Allocations();

/// Allocations `work` makes.
template <typename Work>
std::size_t AllocationsOf(Work work) {
    const std::size_t before = Allocations();
    work();
    return Allocations() - before;
}

}  // namespace bench
