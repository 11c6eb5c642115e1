#pragma once

#include <utility>

#include "engine/core/log.h"

namespace Engine {

/// Runs an action when the scope ends, however it ends: also when the routine that holds it is stopped.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { Guarded("Clean-up", action); }

private:
    Action action;
};

}  // namespace Engine
