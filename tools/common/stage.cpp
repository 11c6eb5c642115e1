/*
 * Holds one game at a time: Start closes the running game before it makes the next, so a reference
 * from an earlier Start is no longer valid.
 */
#include "common/stage.h"

#include <cstdio>

namespace Tools {

Testing::GameHarness& Stage::Start(Testing::HarnessOptions options) {
    Close();
    return game.emplace(std::move(options));
}

void Stage::Close() {
    if (game) {
        game->Quit();
        // Read after Quit, and before reset destroys the game that is asked for them.
        for (const std::string& problem : game->Problems()) {
            fmt::print(stderr, "{}\n", problem);
        }
        game.reset();
    }
}

bool Attempt(std::string_view name, const std::function<void()>& job) {
    try {
        job();
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return false;
    }
}

}  // namespace Tools
