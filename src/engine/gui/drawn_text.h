#pragma once

#include <string>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/shapes.h"

namespace Engine {

/// A text that the last repaint put on the screen, for tests that read and work the interface as a player does.
/// Rectangles are in screen pixels from the top left.
struct DrawnText {
    /// Without its tags.
    std::string text;

    /// What its lines take up, and the rectangle that it was given.
    Rect rect;
    Rect frame;

    /// The middle of the part that no group hides, from the bottom left: where to click or tap.
    Vector2 inputPoint;

    /// The em of its first character, in screen pixels.
    float size = 0;
    Color color;
    int depth = 0;
    bool enabled = true;

    /// The characters that the font lacks.
    std::u32string missing;
};

namespace Gui {

/// Back to front. Texts that are wholly transparent, clipped away or off the screen are left out.
std::vector<DrawnText> DrawnTexts();

}  // namespace Gui

}  // namespace Engine
