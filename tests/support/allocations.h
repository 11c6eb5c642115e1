#pragma once

#include <cstdint>

namespace Testing {

/// How often this thread has used `new`. Under a sanitiser, which keeps that to itself, it stays 0.
std::int64_t AllocationCount();

template <class Work>
std::int64_t AllocationsDuring(Work&& work) {
    const std::int64_t before = AllocationCount();
    work();
    return AllocationCount() - before;
}

}  // namespace Testing
