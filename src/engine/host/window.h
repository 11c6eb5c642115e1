#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/input/screen.h"

struct SDL_Window;

namespace Engine {

class GraphicsContext;

/// The program's window, with the context that draws into it. It keeps `Screen` true and does what the game asks of
/// `Screen` and `Cursor`.
class Window {
public:
    /// It stays hidden until it has a picture. Throws `std::runtime_error` without a display or a GL context.
    explicit Window(const std::string& title);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Carries out the game's wishes for the resolution, the cursor and the vertical sync.
    void FollowGame();

    /// Tells `Screen` the size of the picture, and what the window's display offers.
    void ReportSize() const;
    void ReportDisplay() const;

    /// Draws the last frame and shows it.
    void Present();

    /// From the window's top left, in its own points or as a fraction of its size, to screen pixels.
    Vector2 PointToScreen(int x, int y) const;
    Vector2 FractionToScreen(Vector2 fraction) const;

private:
    struct VideoDriver {
        VideoDriver();
        ~VideoDriver();
    };

    void Change(DisplayMode wanted);
    Resolution Pixels() const;
    Resolution Points() const;
    float PixelsPerPoint() const;

    /// The largest part of the window, in its pixels, that has the picture's proportions.
    Rect PictureArea() const;

    VideoDriver driver;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<GraphicsContext> graphics;

    /// The size that the game chose for a picture that fills the display. In a window the picture is the window's size.
    std::optional<Resolution> borderlessPicture;
    std::optional<bool> verticalSync;
    bool cursorLocked = false;
    bool shown = false;
};

}  // namespace Engine
