#include "engine/host/message_window.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Engine {
namespace {

constexpr std::uint64_t kStandardSignals = 0x7fffffff;
constexpr int kSettlingTries = 500;
constexpr std::chrono::milliseconds kSettlingStep{10};

/// The signals of a set that the kernel shows for a process, such as "SigBlk", of those that a program may use: the C
/// library keeps the real-time ones above them for itself.
std::uint64_t StandardSignals(int process, std::string_view set) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(fmt::format("{}:", set))) {
            return std::stoull(line.substr(set.size() + 1), nullptr, 16) & kStandardSignals;
        }
    }
    ADD_FAILURE() << set;
    return 0;
}

/// The descriptors of a process and what each leads to. The loader opens files of its own while a program starts, so a
/// descriptor may be gone by the time that it is read.
std::vector<std::string> Held(int process) {
    std::vector<std::string> held;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", process), error)) {
        const std::filesystem::path target = std::filesystem::read_symlink(entry.path(), error);
        if (!error) {
            held.push_back(fmt::format("{} {}", entry.path().filename().string(), target.string()));
        }
    }
    std::ranges::sort(held);
    return held;
}

/// Whether a process waits in the kernel, as the program started here does once the loader is done.
bool Asleep(int process) {
    std::ifstream status(fmt::format("/proc/{}/stat", process));
    const std::string line{std::istreambuf_iterator<char>(status), std::istreambuf_iterator<char>()};
    const std::size_t nameEnd = line.rfind(") ");
    return nameEnd != std::string::npos && line.substr(nameEnd + 2, 1) == "S";
}

// A shell that reads a program's output through a pipe waits until every holder of the pipe's writing end is gone, and
// a window left open must not be one of them. The caller here blocks and ignores signals, as a launcher may. What the
// new process holds is read once the loader is done with files of its own.
TEST(StartApart, TheProcessHoldsNothingOfItsCallerAndHasASessionOfItsOwn) {
    int ends[2] = {-1, -1};
    ASSERT_EQ(pipe(ends), 0);
    sigset_t terminate{};
    sigemptyset(&terminate);
    sigaddset(&terminate, SIGTERM);
    sigset_t before{};
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &terminate, &before), 0);
    const auto hangUp = std::signal(SIGHUP, SIG_IGN);
    const std::optional<int> child = StartApart("/bin/sleep", {"sleep", "30"});
    std::signal(SIGHUP, hangUp);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    ASSERT_TRUE(child);

    close(ends[1]);
    pollfd reading{.fd = ends[0], .events = POLLIN, .revents = 0};
    EXPECT_EQ(poll(&reading, 1, 0), 1);
    EXPECT_TRUE(reading.revents & POLLHUP);
    close(ends[0]);

    for (int tries = 0; tries < kSettlingTries && !Asleep(*child); ++tries) {
        std::this_thread::sleep_for(kSettlingStep);
    }
    ASSERT_TRUE(Asleep(*child));
    EXPECT_THAT(Held(*child), testing::ElementsAre("0 /dev/null", "1 /dev/null", "2 /dev/null"));
    EXPECT_EQ(getsid(*child), *child);
    EXPECT_EQ(StandardSignals(*child, "SigBlk"), 0u);
    EXPECT_EQ(StandardSignals(*child, "SigIgn"), 0u);

    kill(*child, SIGKILL);
    waitpid(*child, nullptr, 0);
}

TEST(StartApart, AProgramThatIsNotThereIsNothing) {
    EXPECT_FALSE(StartApart("/nonexistent/program", {"program"}));
}

}  // namespace
}  // namespace Engine
