/*
 * Sends each line to the newest living `Sink`, or else to standard error, under one lock.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <utility>

namespace Engine::Log {
namespace {

constexpr std::array kPrefixes{"", "warning: ", "error: "};

std::mutex lock;
Sink* sink = nullptr;

}  // namespace

Sink::Sink() {
    const std::scoped_lock guard(lock);
    outer = std::exchange(sink, this);
}

Sink::~Sink() {
    const std::scoped_lock guard(lock);
    // Sinks nest, so they must go in the reverse order of their creation.
    sink = outer;
}

void Write(Level level, std::string_view line) {
    const std::scoped_lock guard(lock);
    if (sink) {
        // The lock is not recursive, so `Receive` must not write to the log.
        sink->Receive(level, line);
    } else {
        std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(line.size()),
                     line.data());
    }
}

}  // namespace Engine::Log
