#pragma once

#include "engine/gui/gui.h"
#include "quorvane.h"

/// What the screens are made of: taps, a canvas in the safe area, text that shrinks to fit, and touch buttons.
/// Rectangles are in the coordinates of the present GUI transform.
namespace Quorvane::RodedMobileGUI {

inline constexpr Vector2 kCanvas{960, 540};
inline constexpr Color kTextColor{0.94f, 0.89f, 0.77f, 1};

/// Each touch screen gives its name whenever it draws. A new name clears the taps.
void SetContext(std::string_view value);

/// No tap counts in this frame, and the fingers now on the glass do nothing until they are lifted.
void Clear();

/// True in the repaint when a touch both began and ended inside `rect`. The first to be told so takes the frame's tap,
/// so test what is in front first.
bool Hit(const Rect& rect);

/// Whether a touch that began inside `rect` is there now.
bool Pressed(const Rect& rect);

/// `rect`, grown about its centre to what a finger can hit.
Rect TouchRect(const Rect& rect);

/// The safe area from the top left, or the whole screen when there is none.
Rect SafeRect();

/// A canvas of that size, centred in the safe area.
GuiTransform Fit(float width = kCanvas.x, float height = kCanvas.y);

/// For the texts of touch play that have no row in the string tables.
std::string_view Text(std::string_view english, std::string_view chinese);

GuiStyle Style(const std::shared_ptr<Font>& font, int size, TextAnchor alignment);

/// The largest size from `maximum` down to `minimum` at which the text fits `bounds`. With `checkWidth` it must also
/// fit without wrapping. The style's own size does not matter.
int FitText(const GuiStyle& style, std::string_view text, Vector2 bounds, int maximum, int minimum, bool checkWidth);
float TextHeight(const GuiStyle& style, std::string_view text, float width);

/// How often those two could not answer from memory.
int TextMeasurementCount();

/// The text shrinks to fit, and shows gold amounts with coins.
void Label(const Rect& rect, std::string_view text, const std::shared_ptr<Font>& font, int size,
           TextAnchor alignment = TextAnchor::MiddleCenter, Color color = kTextColor);

/// Without a text it is a tile for the caller to draw on.
bool Button(const Rect& rect, std::string_view text, const std::shared_ptr<Font>& font, bool selected = false);
bool CloseButton(const Rect& rect);

void Reset();

}  // namespace Quorvane::RodedMobileGUI
