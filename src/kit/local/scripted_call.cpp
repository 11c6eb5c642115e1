#include "kit/local/scripted_call.h"

#include <stdexcept>
#include <utility>

#include "engine/core/io/tasks.h"

namespace Tessaro {

void ScriptedCall::Release() {
    // The list is emptied before the first answer runs, so an answer that leads to another Later
    // call adds to a fresh list, not to the one being walked.
    for (const auto& answer : std::exchange(kept, {})) {
        answer();
    }
}

void ScriptedCall::Take(const std::function<void()>& answer) {
    // Counted before the throw, so failed calls count too.
    ++count;
    if (exception) {
        throw std::runtime_error(*exception);
    }
    switch (timing) {
        case Timing::Twice:
            answer();
            [[fallthrough]];
        case Timing::Now:
            answer();
            break;
        case Timing::Later:
            kept.push_back(answer);
            break;
        case Timing::OtherThread:
            Task::Start(answer);
            break;
        case Timing::Never:
            break;
    }
}

}  // namespace Tessaro
