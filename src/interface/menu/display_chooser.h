#pragma once

#include <optional>
#include <vector>

#include "engine/input/screen.h"
#include "quorvane.h"

namespace Quorvane {

/// The desktop's choice of window. A choice is only previewed at first, and goes back by itself unless it is confirmed:
/// the player may not be able to see the result.
class DisplayChooser {
public:
    /// Lists what the display can do, and starts the choice from the window as it is.
    void PrepareResolutions();

    DisplayMode Choice() const { return {resolutions.at(resolutionIndex), mode}; }
    void StepResolution(int step);
    void ToggleMode();

    void PreviewDisplay();
    bool Previewing() const { return previousDisplay.has_value(); }
    int SecondsLeft() const;
    void ConfirmDisplay();

    /// Does nothing without a preview.
    void RevertDisplay();

    void Update();

private:
    void StartFrom(DisplayMode shown);

    std::vector<Resolution> resolutions;
    int resolutionIndex = 0;
    WindowMode mode = WindowMode::Windowed;
    std::optional<DisplayMode> previousDisplay;
    float displayDeadline = 0;
};

/// The place `step` on from `index` in a ring of `count`.
constexpr int StepRound(int index, int step, int count) {
    return (index + step + count) % count;
}

}  // namespace Quorvane
