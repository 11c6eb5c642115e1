#pragma once

#include <string>

namespace Engine {

class Typeface;

/// Shows a small window with a text and one button, drawn with the typeface, and waits until it is closed by the
/// button, Enter, Escape or the window's own close. It needs no graphics device, so it can say why the program will
/// not start. False at once where there is no display to show it on.
bool ShowMessage(const std::string& title, const std::string& text, const std::string& button,
                 const Typeface& typeface);

}  // namespace Engine
