#pragma once

#include <atomic>

#include "engine/core/io/files.h"

namespace Testing {

/// Lets a number of file operations through and makes the next one fail, for as long as it lives.
class FailingFiles final : Engine::Files::Interceptor {
public:
    explicit FailingFiles(int allowed = 0) : allowed(allowed) {}

    /// False when the work needed no more operations than were allowed.
    bool Struck() const { return allowed < 0; }

private:
    bool Allows(std::string_view, const std::string&) override { return allowed-- != 0; }

    std::atomic<int> allowed;
};

/// Makes every file operation fail for as long as it lives.
class FullDisk final : Engine::Files::Interceptor {
    bool Allows(std::string_view, const std::string&) override { return false; }
};

}  // namespace Testing
