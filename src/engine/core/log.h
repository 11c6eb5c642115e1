#pragma once

#include <exception>
#include <string_view>

#include <fmt/core.h>

namespace Engine {

/// The log, on standard error. Any thread may write to it.
namespace Log {

enum class Level { Info, Warning, Error };

/// Takes the log's lines in place of standard error for as long as it lives.
class Sink {
public:
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;

    /// Called under the log's lock, on the thread that wrote the line.
    virtual void Receive(Level level, std::string_view line) = 0;

protected:
    Sink();
    virtual ~Sink();

private:
    Sink* outer;
};

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

/// Runs `call`. An exception that leaves it is logged as coming from `where` and goes no further.
template <class Call>
void Guarded(std::string_view where, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", where, error.what());
    }
}

}  // namespace Engine
