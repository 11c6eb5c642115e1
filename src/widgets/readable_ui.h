#pragma once

#include <optional>

#include "engine/gui/gui_style.h"
#include "quorvane.h"

/// The desktop's text panels and captions, in screen pixels, with type that grows with the screen's height.
namespace Quorvane::RodedReadableUI {

float Scale();

/// Names the font of all that follows.
void Prepare(const std::shared_ptr<Font>& font);

GuiStyle TitleStyle();
GuiStyle BodyStyle();
GuiStyle ActionStyle();

/// An empty text has no height.
float Height(std::string_view text, const GuiStyle& style, float width);

/// `text` and `footer` may be empty, and then take no room.
float PanelHeight(float width, std::string_view heading, std::string_view text, std::string_view footer);
void Panel(const Rect& rect, std::string_view heading, std::string_view text, std::string_view footer,
           std::optional<Color> footerColor = std::nullopt);

/// A box that is just large enough for the text, with its top at `y`. An empty text draws nothing.
void Caption(float centerX, float y, float maxWidth, std::string_view text);

}  // namespace Quorvane::RodedReadableUI
