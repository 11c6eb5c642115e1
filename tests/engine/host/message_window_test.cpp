#include "engine/host/message_window.h"

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kStandardSignals = 0x7fffffff;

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

// A shell that reads a program's output through a pipe waits until every holder of the pipe's writing end is gone, and
// a window left open must not be one of them. The caller here blocks and ignores signals, as a launcher may.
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

    std::vector<std::string> held;
    for (const fs::directory_entry& entry : fs::directory_iterator(fmt::format("/proc/{}/fd", *child))) {
        held.push_back(entry.path().filename().string() + " " + fs::read_symlink(entry.path()).string());
    }
    EXPECT_THAT(held, testing::UnorderedElementsAre("0 /dev/null", "1 /dev/null", "2 /dev/null"));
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
