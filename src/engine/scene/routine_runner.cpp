/*
 * Holds one entry for each started routine and resumes its innermost frame. `Start` runs a routine
 * to its first pause, and `ResumeDue` continues those whose pause is over. Ending one marks its
 * entry and frees the coroutine, unless that is executing; the entry itself stays until
 * `ResumeDue` has finished its pass.
 */
#include "engine/scene/routine_runner.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace Engine {
namespace {

// Thirty frames of a sixtieth must be enough for a wait of half a second, whichever way the sum rounds.
constexpr double kWaitTolerance = 1e-6;

bool Due(const RoutineProgress& progress) {
    const double now = progress.clock == Clock::Game ? Time::PreciseNow() : Time::PreciseUnscaledNow();
    // The frame check makes even a wait of 0 last until the next frame. With the tolerance, a wait
    // until 0.5 is over at 0.4999995.
    return progress.pausedInFrame < Time::Frame() && !(now + kWaitTolerance < progress.until);
}

}  // namespace

RoutineId RoutineRunner::Start(Component& owner, Routine routine) {
    if (!routine.frame) {
        return RoutineId::None;
    }
    const RoutineId id{++lastId};
    Entry& entry = *entries.emplace_back(std::make_unique<Entry>(Entry{id, &owner, std::move(routine), {}}));
    entry.progress.innermost = entry.routine.frame;
    // Pauses write through this pointer, so it must be set before the first resume.
    entry.routine.frame.promise().progress = &entry.progress;
    Resume(entry);
    return id;
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    return std::ranges::any_of(entries, [&](const auto& entry) { return entry->id == id && !entry->ended; });
}

void RoutineRunner::Stop(RoutineId id) {
    const auto found = std::ranges::find(entries, id, &Entry::id);
    if (found != entries.end()) {
        End(**found);
    }
}

void RoutineRunner::StopAll(const Component& owner) {
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        if (entries[i]->owner == &owner) {
            End(*entries[i]);
        }
    }
}

void RoutineRunner::ResumeDue() {
    // Routines started during the pass are appended beyond `count`: `Start` has already run them
    // for this frame.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        if (!entries[i]->ended && Due(entries[i]->progress)) {
            Resume(*entries[i]);
        }
    }
    std::erase_if(entries, [](const auto& entry) { return entry->ended; });
}

void RoutineRunner::Resume(Entry& entry) {
    entry.executing = true;
    entry.progress.innermost.resume();
    entry.executing = false;

    const Routine::Frame frame = entry.routine.frame;
    if (frame.promise().error) {
        // Errors of nested routines are rethrown into their callers, so one that nobody caught
        // arrives in this outermost frame.
        entry.owner->Call([&] { std::rethrow_exception(frame.promise().error); });
    }
    // A routine stopped while executing was only marked; now that it is suspended, its frame can
    // be destroyed.
    if (frame.done() || entry.ended) {
        End(entry);
    }
}

void RoutineRunner::End(Entry& entry) {
    entry.ended = true;
    if (!entry.executing) {
        // The frame leaves the entry before its destructors run, in case one of them stops this routine again.
        const Routine last = std::move(entry.routine);
    }
}

}  // namespace Engine
