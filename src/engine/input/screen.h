#pragma once

#include <compare>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math/shapes.h"

namespace Engine {

/// In pixels. Resolutions sort by width, then by height.
struct Resolution {
    int width = 0;
    int height = 0;

    auto operator<=>(const Resolution&) const = default;
};

enum class WindowMode { Borderless, Windowed };

struct DisplayMode {
    Resolution size{1280, 720};
    WindowMode mode = WindowMode::Windowed;

    bool operator==(const DisplayMode&) const = default;
};

/// The picture that the game draws, in real pixels also on a high-density display. It changes only between frames.
/// Main thread only.
namespace Screen {

int Width();
int Height();
Vector2 Size();
WindowMode Mode();

/// The part that no notch or rounded corner hides, from the bottom left.
Rect SafeArea();

/// The present resolution of the display that the window is on, and all that it offers, in ascending order.
Resolution DisplayResolution();
std::span<const Resolution> Resolutions();

/// Takes effect before the next frame. A borderless window fills its display, and the picture is scaled to fit it.
void SetResolution(int width, int height, WindowMode mode);

/// Frames a second; 0 sets no limit.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

bool VerticalSync();
void SetVerticalSync(bool on);

/// For the host: says what there is, and collects what the game has asked for.
void Report(DisplayMode shown, std::optional<Rect> safeArea = {});
void ReportDisplay(Resolution current, std::vector<Resolution> offered);
std::optional<DisplayMode> TakeRequest();
void Reset();

}  // namespace Screen

}  // namespace Engine
