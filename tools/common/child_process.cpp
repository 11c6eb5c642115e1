/*
 * Starts a program with posix_spawn, reads what it says through a pipe and sees to its end. The
 * constructor leaves this process with the reading end only; ReadUntil collects from it, and
 * Succeeded or else the destructor waits for the child. The waited flag joins those two, so that a
 * child already waited for is not signalled again.
 */
#include "common/child_process.h"

#include <csignal>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Tools {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::vector<std::string>& settings, Piped piped) {
    int ends[2] = {};
    if (::pipe(ends) != 0) {
        throw std::runtime_error("No pipe could be made.");
    }
    const bool output = piped == Piped::Output;
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    if (!output) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    // In the child the writing end takes the place of the chosen stream, after which neither
    // original end is needed there.
    posix_spawn_file_actions_adddup2(&actions, ends[1], output ? STDOUT_FILENO : STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addclose(&actions, ends[1]);

    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    // The first of two settings of one name is the one that holds.
    std::vector<char*> environment;
    for (const std::string& setting : settings) {
        environment.push_back(const_cast<char*>(setting.c_str()));
    }
    for (char** line = environ; *line != nullptr; ++line) {
        environment.push_back(*line);
    }
    environment.push_back(nullptr);

    pid_t made = 0;
    const int failure = posix_spawn(&made, program.c_str(), &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the writing end, read would never report the end of the child's
    // output.
    close(ends[1]);
    pipe = ends[0];
    child = made;
    // posix_spawn returns the error number itself. The destructor does not run when a constructor
    // throws, so the pipe is closed here.
    if (failure != 0) {
        close(pipe);
        throw std::runtime_error(fmt::format("{} could not be started: {}", program, std::strerror(failure)));
    }
}

ChildProcess::~ChildProcess() {
    if (!waited) {
        kill(child, SIGTERM);
    }
    // Closed before the wait, so that a child blocked on a full pipe is let go and can end.
    close(pipe);
    if (!waited) {
        waitpid(child, nullptr, 0);
    }
}

std::string ChildProcess::ReadUntil(std::string_view line) {
    std::string said;
    char buffer[4096];
    // All the text so far is searched after each read, since the line may arrive in two parts.
    // Text that follows it in the same read is returned as well.
    while (line.empty() || said.find(line) == std::string::npos) {
        const ssize_t count = read(pipe, buffer, sizeof buffer);
        if (count <= 0) {
            if (line.empty()) {
                break;
            }
            throw std::runtime_error(fmt::format("It ended before it said \"{}\". It said:\n{}", line, said));
        }
        said.append(buffer, count);
    }
    return said;
}

bool ChildProcess::Succeeded() {
    int status = 0;
    waited = waitpid(child, &status, 0) == child;
    return waited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace Tools
