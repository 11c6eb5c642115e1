#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Typeface;

/// Whether there may be a desktop to show a window on: without one, `ShowMessage` is false at once.
bool HasDesktop();

/// Shows a small window with a text and one button, drawn with the typeface, and waits until it is closed by the
/// button, Enter, Escape or the window's own close. It needs no graphics device, so it can say why the program will
/// not start. False at once where there is no display to show it on.
bool ShowMessage(const std::string& title, const std::string& text, const std::string& button,
                 const Typeface& typeface);

/// Starts `program` with `arguments`, the first of which is its name, as a process apart: in a session of its own, with
/// /dev/null for its standard streams and none of this process's other descriptors, and with no signal blocked or
/// ignored. So a window that it keeps open keeps nobody waiting who reads this process's output or waits for its end,
/// and a terminal that closes does not close it. Nothing but system calls runs between the fork and the exec, so this
/// is sound in a process that has threads. The new process is a child of this one until this one ends, so a caller
/// that lives on waits for it by the identity given. Nothing when it could not be started.
std::optional<int> StartApart(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace Engine
