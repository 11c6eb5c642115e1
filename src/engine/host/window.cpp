/*
 * Opens the SDL window, carries out the game's display requests and converts window positions to
 * screen positions. Three sizes are in play: points, in which SDL sizes the window and places the
 * mouse; the pixels of the drawable; and Screen's size, that of the game's picture. PictureArea
 * fits the last into the second, and both Present and FractionToScreen use it, so that clicks
 * match what is drawn.
 */
#include "engine/host/window.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/render/graphics_context.h"

namespace Engine {
namespace {

constexpr Resolution kSmallestWindow{640, 360};

// The window opens at the first of these that leaves room round it for the desktop's bars.
constexpr Resolution kOpeningSizes[] = {{2560, 1440}, {1920, 1080}, {1600, 900}, {1280, 720}, {960, 540}};
constexpr int kRoomRoundWindow = 40;

Resolution OpeningSize() {
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // With usable bounds of 1920x1040, the size 1920x1080 needs 1120 rows and is refused, so
    // 1600x900 is taken. If SDL cannot tell the bounds they stay 0 and the smallest size is used.
    for (const Resolution size : kOpeningSizes) {
        if (size.width <= desktop.w && size.height + kRoomRoundWindow <= desktop.h) {
            return size;
        }
    }
    return kSmallestWindow;
}

SDL_Window* Open(const std::string& title) {
    // SDL applies GL attributes when a window is created, so they are requested beforehand.
    GraphicsContext::RequestAttributes();
    const Resolution size = OpeningSize();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!window) {
        throw std::runtime_error(std::string("Cannot open a window with OpenGL ES 3.0: ") + SDL_GetError());
    }
    SDL_SetWindowMinimumSize(window, kSmallestWindow.width, kSmallestWindow.height);
    return window;
}

Vector2 ToVector(Resolution size) {
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

Resolution Scaled(Resolution size, float factor) {
    const Vector2 scaled = ToVector(size) * factor;
    return {RoundToInt(scaled.x), RoundToInt(scaled.y)};
}

}  // namespace

Window::VideoDriver::VideoDriver() {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("There is no display to open a window on: ") + SDL_GetError());
    }
    // With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
    const std::string_view name = SDL_GetCurrentVideoDriver();
    // A driver named through the hint was asked for and is let through. SDL is closed before the
    // throw because the destructor does not run for a constructor that throws.
    if ((name == "offscreen" || name == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_Quit();
        throw std::runtime_error("There is no display to open a window on.");
    }
    // Otherwise an input method for Chinese or Korean would take the letter keys for itself.
    SDL_StopTextInput();
}

Window::VideoDriver::~VideoDriver() {
    SDL_Quit();
}

// Members are built in the order of their declaration, so SDL starts before the window and the
// window before its context; they end in reverse.
Window::Window(const std::string& title)
    : window(Open(title), SDL_DestroyWindow), graphics(std::make_unique<GraphicsContext>(*window)) {
    ReportDisplay();
    ReportSize();
}

// Defined here, where GraphicsContext is a complete type, as its unique_ptr needs.
Window::~Window() = default;

void Window::FollowGame() {
    if (const std::optional<DisplayMode> wanted = Screen::TakeRequest()) {
        Change(*wanted);
    }
    // verticalSync starts empty, which equals neither true nor false, so the first call always
    // sets the interval.
    if (std::exchange(verticalSync, Screen::VerticalSync()) != Screen::VerticalSync()) {
        SDL_GL_SetSwapInterval(Screen::VerticalSync() ? 1 : 0);
    }
    if (std::exchange(cursorLocked, Cursor::Locked()) != Cursor::Locked()) {
        SDL_SetRelativeMouseMode(cursorLocked ? SDL_TRUE : SDL_FALSE);
    }
}

void Window::ReportSize() const {
    const bool borderless = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    Screen::Report(borderless ? DisplayMode{borderlessPicture.value_or(Pixels()), WindowMode::Borderless}
                              : DisplayMode{Pixels(), WindowMode::Windowed});
}

void Window::ReportDisplay() const {
    const int display = std::max(SDL_GetWindowDisplayIndex(window.get()), 0);
    SDL_DisplayMode mode{};
    std::vector<Resolution> offered;
    for (int i = 0; i < SDL_GetNumDisplayModes(display) && SDL_GetDisplayMode(display, i, &mode) == 0; ++i) {
        offered.push_back({mode.w, mode.h});
    }
    // The desktop's size is taken as points: 1440x900 at 2 pixels per point is reported as
    // 2880x1800.
    const bool known = SDL_GetDesktopDisplayMode(display, &mode) == 0;
    Screen::ReportDisplay(known ? Scaled({mode.w, mode.h}, PixelsPerPoint()) : Pixels(), std::move(offered));
}

void Window::Present() {
    if (!std::exchange(shown, true)) {
        SDL_ShowWindow(window.get());
    }
    graphics->DrawFrame(PictureArea());
    SDL_GL_SwapWindow(window.get());
}

Vector2 Window::PointToScreen(int x, int y) const {
    // Half a point more aims at the middle of the point rather than at its corner.
    const Vector2 point = ToVector({x, y}) + Vector2{0.5f, 0.5f};
    const Vector2 size = ToVector(Points());
    return FractionToScreen({point.x / size.x, point.y / size.y});
}

Vector2 Window::FractionToScreen(Vector2 fraction) const {
    const Vector2 size = ToVector(Pixels());
    const Rect area = PictureArea();
    // In a 1920x1200 window a 1280x720 picture fills 1920x1080, with 60 rows below it. The
    // window's centre gives (960, 600) - (0, 60), times 2/3, so (640, 360). A position in the bars
    // falls outside the screen: the window's top left gives y = 760.
    return (Vector2{fraction.x * size.x, (1 - fraction.y) * size.y} - area.Position()) *
           (Screen::Size().x / area.width);
}

void Window::Change(DisplayMode wanted) {
    if (wanted.mode == WindowMode::Borderless) {
        borderlessPicture = wanted.size;
        SDL_SetWindowFullscreen(window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    borderlessPicture.reset();
    SDL_SetWindowFullscreen(window.get(), 0);
    // A window that already has the size keeps its place. Otherwise SDL wants points, so 1920x1080
    // at 2 pixels per point asks for 960x540.
    if (wanted.size != Pixels()) {
        const Resolution points = Scaled(wanted.size, 1 / PixelsPerPoint());
        const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window.get())));
        SDL_RestoreWindow(window.get());
        SDL_SetWindowSize(window.get(), points.width, points.height);
        SDL_SetWindowPosition(window.get(), centred, centred);
    }
}

Resolution Window::Pixels() const {
    Resolution size;
    SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
    // Never 0, as FractionToScreen divides by the width of an area fitted into this size.
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

Resolution Window::Points() const {
    Resolution size;
    SDL_GetWindowSize(window.get(), &size.width, &size.height);
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

float Window::PixelsPerPoint() const {
    return ToVector(Pixels()).x / ToVector(Points()).x;
}

Rect Window::PictureArea() const {
    const Vector2 room = ToVector(Pixels());
    const Vector2 picture = Screen::Size();
    return Rect::Centered(room / 2, picture * std::min(room.x / picture.x, room.y / picture.y));
}

}  // namespace Engine
