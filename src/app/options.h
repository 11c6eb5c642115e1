#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/core/profile.h"
#include "quorvane.h"

namespace Quorvane {

struct Options {
    Platform platform = Platform::Desktop;
    std::string scene = "workshop";
    std::string dataFolder;
};

/// The command line asked only for a text, such as the help.
struct Answer {
    std::string text;
};

/// A refused game starts a copy of itself to show why in a window, so that nothing waits for the window but the player.
/// The copy is asked for by this option, then the text, and by nothing else: no player types it.
inline constexpr std::string_view kRefusalWindowOption = "--refusal-window";

struct RefusalWindow {
    std::string text;
};

/// Throws `std::runtime_error`, with one line that says what is wrong, for a command line that makes no sense.
std::variant<Options, Answer, RefusalWindow> ParseOptions(int argc, const char* const* argv);

}  // namespace Quorvane
