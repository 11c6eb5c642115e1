#pragma once

#include <cstdint>

#include "quorvane.h"

namespace Quorvane {

/// Tells a record from any that later takes its place, which its address would not. It is never saved, and a plain
/// copy keeps it. Main thread only.
class Identity {
public:
    bool operator==(const Identity&) const = default;

private:
    static inline std::uint64_t issued = 0;

    std::uint64_t number = ++issued;
};

}  // namespace Quorvane
