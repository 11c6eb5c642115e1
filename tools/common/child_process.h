#pragma once

#include <string>
#include <vector>

namespace Tools {

/// A program started by a tool, with its standard output or its errors on a pipe. Beside piped errors its output is
/// thrown away; beside piped output its errors go where this tool's go. Its environment is this one's, with `settings`
/// ("NAME=value") taking precedence. It is told to end, and waited for, when this is done with. Throws
/// `std::runtime_error` when it cannot be started.
class ChildProcess {
public:
    enum class Piped { Output, Errors };

    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& settings, Piped piped);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// What it has written to the pipe, up to `line` or, without one, to the end. Throws if it ends before `line`.
    std::string ReadUntil(std::string_view line = {});

    /// For a caller that waits on the pipe along with other things: the pipe's end to read from, and the process.
    int Pipe() const { return pipe; }
    int Id() const { return child; }

    /// Waits for it to end. True when it ended of itself, with success.
    bool Succeeded();

private:
    int child = 0;
    int pipe = -1;
    bool waited = false;
};

}  // namespace Tools
