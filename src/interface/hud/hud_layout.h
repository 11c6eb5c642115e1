#pragma once

#include <string>
#include <vector>

#include "engine/gui/gui_transform.h"
#include "widgets/touch/touch_surface.h"
#include "widgets/unsaved_mark.h"

namespace Quorvane {

/// The touch HUD of one frame. Its canvas covers the safe area, and is 960 units wide or 540 high.
struct HudLayout {
    struct Button {
        Rect rect;
        RodedMobileAction action = RodedMobileAction::Primary;

        /// Good for the frame.
        std::string_view label;

        /// One that is not is dimmed, and swallows the touch.
        bool available = true;
        bool large = false;
    };

    struct Panel {
        Rect rect;
        std::string text;

        bool Covers(Vector2 point) const { return !text.empty() && rect.Contains(point); }
    };

    bool visible = false;
    GuiTransform canvas;
    Vector2 size{960, 540};

    std::vector<Button> buttons;
    Panel status;
    Panel hint;
    bool showStick = false;
    bool showCrosshair = false;

    /// Progress is not being saved. The mark keeps to the left, under the row of the status and the top buttons.
    bool showUnsavedMark = false;
    Rect unsavedMark{16, 76, 210, 210 / RodedUnsavedMark::Ratio};

    /// The crosshair is on something that can be used.
    bool aimed = false;
    bool onStartScreen = false;
    bool overOpening = false;

    Vector2 StickCenter() const { return {110, size.y - 108}; }

    /// Rectangles that keep their distance from the canvas's right or bottom edge, or from its middle.
    Rect TopRight(Rect rect) const { return rect.Moved(size.x, 0); }
    Rect BottomRight(Rect rect) const { return rect.Moved(size.x, size.y); }
    Rect BottomCenter(Rect rect) const { return rect.Moved(size.x / 2, size.y); }
    Rect BottomLeft(Rect rect) const { return rect.Moved(0, size.y); }
};

}  // namespace Quorvane
