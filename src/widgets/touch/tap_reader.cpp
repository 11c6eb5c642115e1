/*
 * Keeps a list of strokes for the current frame and tests it against the rectangles that callers
 * ask about. Both queries bring the list up to date through Poll, which does its work once a frame
 * and in a repaint only. The first Hit that succeeds uses up the frame, so that one lift cannot
 * press two overlapping buttons.
 */
#include "widgets/touch/tap_reader.h"

#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"

namespace Quorvane {

void TapReader::Clear() {
    strokes.clear();

    // This frame's touches count as read, so that one which has only just begun is not taken up either.
    polledFrame = Time::Frame();
    consumedFrame = Time::Frame();
}

bool TapReader::Hit(const Rect& rect) {
    Poll();
    if (!Gui::IsRepaint() || consumedFrame == Time::Frame() || !AnyWithin(rect, true)) {
        return false;
    }
    consumedFrame = Time::Frame();
    return true;
}

bool TapReader::Pressed(const Rect& rect) {
    Poll();
    return AnyWithin(rect, false);
}

void TapReader::Poll() {
    if (!Gui::IsRepaint() || polledFrame == Time::Frame()) {
        return;
    }
    polledFrame = Time::Frame();
    earlier.swap(strokes);
    strokes.clear();
    for (const Touch& touch : Input::Touches()) {
        // A canceled touch drops out here and needs a new Began to be followed again.
        const bool followed = std::ranges::count(earlier, touch.id, &Stroke::id) > 0;
        if (touch.phase == TouchPhase::Began || (followed && touch.phase != TouchPhase::Canceled)) {
            strokes.push_back({touch.id, touch.startPosition, touch.position, touch.phase == TouchPhase::Ended});
        }
    }
}

bool TapReader::AnyWithin(const Rect& rect, bool lifted) const {
    return Gui::State().enabled && std::ranges::any_of(strokes, [&](const Stroke& stroke) {
               return stroke.lifted == lifted && rect.Contains(Gui::FromScreen(stroke.start)) &&
                      rect.Contains(Gui::FromScreen(stroke.end));
           });
}

}  // namespace Quorvane
