#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/tessaro.h"

namespace Tessaro {

/// How a stand-in meets one kind of call. Left alone, it answers at once.
class ScriptedCall {
public:
    enum class Timing { Now, Later, Never, Twice, OtherThread };

    Timing timing = Timing::Now;

    /// While this is set, the call throws it.
    std::optional<std::string> exception;

    int Count() const { return count; }

    /// Gives the answers that were kept for `Later`.
    void Release();

    /// For the stand-in. An answer must own all that it touches, unless it can only be given on the main thread.
    void Take(const std::function<void()>& answer = [] {});

private:
    int count = 0;
    std::vector<std::function<void()>> kept;
};

}  // namespace Tessaro
