/*
 * Stands between the host and the game: the host reports the window and the display, and the game
 * reads them. SetResolution only leaves a request, which the host collects with TakeRequest.
 * Width, Height and Mode change when the host calls Report, not before.
 */
#include "engine/input/screen.h"

#include <algorithm>
#include <utility>

namespace Engine::Screen {
namespace {

struct State {
    DisplayMode shown;
    std::optional<Rect> safeArea;
    Resolution display{1920, 1080};
    std::vector<Resolution> offered;
    // Holds one request, so a later one replaces an earlier one not yet collected.
    std::optional<DisplayMode> request;
    int targetFrameRate = 0;
    bool verticalSync = true;
};

State state;

// Keeps both sides positive, so that dividing by them is possible: 0 by 600 becomes 1 by 600.
Resolution AtLeastOnePixel(Resolution size) {
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

}  // namespace

int Width() {
    return state.shown.size.width;
}

int Height() {
    return state.shown.size.height;
}

Vector2 Size() {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

WindowMode Mode() {
    return state.shown.mode;
}

Rect SafeArea() {
    // Without a reported area the whole picture counts as safe.
    return state.safeArea.value_or(Rect{0, 0, Size().x, Size().y});
}

Resolution DisplayResolution() {
    return state.display;
}

std::span<const Resolution> Resolutions() {
    return state.offered;
}

void SetResolution(int width, int height, WindowMode mode) {
    state.request = DisplayMode{AtLeastOnePixel({width, height}), mode};
}

int TargetFrameRate() {
    return state.targetFrameRate;
}

void SetTargetFrameRate(int rate) {
    state.targetFrameRate = std::max(rate, 0);
}

bool VerticalSync() {
    return state.verticalSync;
}

void SetVerticalSync(bool on) {
    state.verticalSync = on;
}

void Report(DisplayMode shown, std::optional<Rect> safeArea) {
    state.shown = {AtLeastOnePixel(shown.size), shown.mode};
    state.safeArea = safeArea;
}

void ReportDisplay(Resolution current, std::vector<Resolution> offered) {
    // A display lists each size once for every refresh rate.
    std::sort(offered.begin(), offered.end());
    // std::unique drops only equal neighbours, so the list must be sorted first.
    offered.erase(std::unique(offered.begin(), offered.end()), offered.end());
    state.display = current;
    state.offered = std::move(offered);
}

std::optional<DisplayMode> TakeRequest() {
    // Empties the slot, so each request is handed out once.
    return std::exchange(state.request, std::nullopt);
}

void Reset() {
    state = {};
}

}  // namespace Engine::Screen
