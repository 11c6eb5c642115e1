/*
 * Replaces the global new and delete to count allocations separately for each thread.
 */
#include "support/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocationCount = 0;

}  // namespace

std::int64_t Testing::AllocationCount() {
    return allocationCount;
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

// The library's array and non-throwing forms all end up in these.
void* operator new(std::size_t size) {
    ++allocationCount;
    // malloc may return null for a size of 0, which would be taken for a lack of memory below.
    void* memory = std::malloc(size > 0 ? size : 1);
    if (!memory) {
        throw std::bad_alloc();
    }
    return memory;
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
