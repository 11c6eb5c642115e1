#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace Testing {

/// Collects the log for as long as it lives. Read it only while no other thread is logging.
class CapturedLog final : Engine::Log::Sink {
public:
    /// Every line, and the warnings and errors among them.
    std::vector<std::string> lines;
    std::vector<std::string> problems;

private:
    void Receive(Engine::Log::Level level, std::string_view line) override {
        lines.emplace_back(line);
        if (level != Engine::Log::Level::Info) {
            problems.emplace_back(line);
        }
    }
};

}  // namespace Testing
