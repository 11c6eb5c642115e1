#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math/shapes.h"
#include "quorvane.h"

namespace Quorvane {

/// Turns touches into the taps behind `RodedMobileGUI`. It follows only those that it saw begin, in a repaint, and so
/// knows nothing of a finger that was down before its screen came up.
class TapReader {
public:
    void Clear();
    bool Hit(const Rect& rect);
    bool Pressed(const Rect& rect);

private:
    /// In screen pixels from the bottom left.
    struct Stroke {
        int id = 0;
        Vector2 start;
        Vector2 end;
        bool lifted = false;
    };

    void Poll();
    bool AnyWithin(const Rect& rect, bool lifted) const;

    std::vector<Stroke> strokes;
    std::vector<Stroke> earlier;
    std::int64_t polledFrame = -1;
    std::int64_t consumedFrame = -1;
};

}  // namespace Quorvane
