#pragma once

#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/routine.h"

namespace Engine {

class Component;

/// Owns the started routines and resumes them in the order in which they began.
class RoutineRunner {
public:
    RoutineId Start(Component& owner, Routine routine);
    bool IsRunning(RoutineId id) const;

    /// A routine that is waiting is destroyed at once. One that is executing goes on to its next wait and ends there.
    void Stop(RoutineId id);
    void StopAll(const Component& owner);

    void ResumeDue();

private:
    struct Entry {
        RoutineId id;
        Handle<Component> owner;
        Routine routine;
        RoutineProgress progress;
        bool executing = false;
        bool ended = false;
    };

    void Resume(Entry& entry);
    static void End(Entry& entry);

    // Entries are removed only between resumes and never move, so routines may start and stop each other freely.
    std::vector<std::unique_ptr<Entry>> entries;
    std::uint64_t lastId = 0;
};

}  // namespace Engine
