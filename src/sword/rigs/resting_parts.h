#pragma once

#include <span>
#include <vector>

#include "engine/scene/transform.h"
#include "quorvane.h"

namespace Quorvane {

/// Parts of a model, with the local poses that they had when this was made.
class RestingParts {
public:
    RestingParts() = default;
    explicit RestingParts(std::span<const Handle<Transform>> parts) {
        for (const Handle<Transform> part : parts) {
            entries.push_back({part, part ? part->LocalPose() : Pose{}});
        }
    }

    /// Calls `pose(part, rest, index)` for each part that still exists.
    template <class Poser>
    void ForEach(Poser&& pose) const {
        for (int index = 0; const Entry& entry : entries) {
            if (entry.part) {
                pose(*entry.part, entry.rest, index);
            }
            ++index;
        }
    }

private:
    struct Entry {
        Handle<Transform> part;
        Pose rest;
    };

    std::vector<Entry> entries;
};

}  // namespace Quorvane
