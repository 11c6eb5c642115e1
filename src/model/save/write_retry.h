#pragma once

#include "engine/core/time.h"
#include "quorvane.h"

namespace Quorvane {

/// Spaces out the writes of a document that could not be written. On a full or read-only disk every try fails, and
/// one in each frame would only wear the disk and the log. Real time, so that a paused game goes on trying.
class WriteRetry {
public:
    static constexpr float kSeconds = 1;

    /// False for a second after a failure.
    bool Due() const { return Time::UnscaledNow() >= next; }

    void Note(bool written) { next = written ? 0 : Time::UnscaledNow() + kSeconds; }

private:
    float next = 0;
};

}  // namespace Quorvane
