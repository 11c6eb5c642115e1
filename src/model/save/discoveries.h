#pragma once

#include <string>
#include <vector>

#include "engine/core/data/fields.h"
#include "quorvane.h"

namespace Quorvane {

/// A weapon form that the player has met.
struct RodedDiscovery {
    int id = 0;

    /// The highest grade reached in this form.
    int best = 0;

    /// The player has looked it up in the codex.
    bool seen = false;
    ENGINE_FIELDS(RodedDiscovery, id, best, seen)
};

/// The document "codex": forms and items, in the order in which they were met.
struct RodedDiscoveries {
    static constexpr std::string_view kDocument = "codex";
    static constexpr int CurrentFormIdSchemaVersion = 2;

    /// A file from before there was such a key numbers its forms in the old way, so this must start at 0.
    int formIdSchemaVersion = 0;
    std::vector<RodedDiscovery> entries;
    std::vector<std::string> relics;
    ENGINE_FIELDS(RodedDiscoveries, formIdSchemaVersion, entries, relics)

    static RodedDiscoveries CreateCurrent() { return {CurrentFormIdSchemaVersion, {}, {}}; }
};

}  // namespace Quorvane
