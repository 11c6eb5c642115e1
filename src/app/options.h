#pragma once

#include <string>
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

/// Throws `std::runtime_error`, with one line that says what is wrong, for a command line that makes no sense.
std::variant<Options, Answer> ParseOptions(int argc, const char* const* argv);

}  // namespace Quorvane
