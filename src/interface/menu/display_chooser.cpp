/*
 * Keeps a candidate window size and mode apart from the settings until the player tries it out.
 * PreviewDisplay remembers the display from before, sets a deadline and puts the candidate into
 * effect. ConfirmDisplay then forgets the old display and saves, while Update goes back to it once
 * the deadline has passed. A preview is running exactly while previousDisplay holds a value.
 */
#include "interface/menu/display_chooser.h"

#include <set>
#include <utility>

#include "engine/core/time.h"
#include "model/settings/user_settings.h"

namespace Quorvane {
namespace {

constexpr float kPreviewSeconds = 12;
constexpr Resolution kSmallest{960, 540};
constexpr std::array<Resolution, 5> kUsual{{{1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160}}};

bool FitsIn(Resolution size, Resolution frame) {
    return size.width <= frame.width && size.height <= frame.height;
}

DisplayMode Shown() {
    return {{Screen::Width(), Screen::Height()}, Screen::Mode()};
}

void Apply(DisplayMode display) {
    RodedSettingsData& settings = RodedUserSettings::Data();
    settings.width = display.size.width;
    settings.height = display.size.height;
    settings.mode =
        display.mode == WindowMode::Windowed ? RodedSettingsData::kWindowed : RodedSettingsData::kFullScreen;
    settings.displayChosen = true;
    RodedUserSettings::ApplyDisplay();
}

}  // namespace

void DisplayChooser::PrepareResolutions() {
    StartFrom(Shown());
}

void DisplayChooser::StartFrom(DisplayMode shown) {
    std::set<Resolution> sizes{shown.size};
    const auto add = std::inserter(sizes, sizes.end());
    // The two sources are bounded from opposite sides: on a 1920 by 1080 display the usual sizes
    // stop at 1920 by 1080, while the reported ones start at 960 by 540. The set drops duplicates.
    std::ranges::copy_if(kUsual, add, [](Resolution size) { return FitsIn(size, Screen::DisplayResolution()); });
    std::ranges::copy_if(Screen::Resolutions(), add, [](Resolution size) { return FitsIn(kSmallest, size); });

    resolutions.assign(sizes.begin(), sizes.end());
    // The search cannot miss, because the shown size went into the set first, without any check.
    resolutionIndex = static_cast<int>(std::ranges::find(resolutions, shown.size) - resolutions.begin());
    mode = shown.mode;
}

void DisplayChooser::StepResolution(int step) {
    resolutionIndex = StepRound(resolutionIndex, step, static_cast<int>(resolutions.size()));
}

void DisplayChooser::ToggleMode() {
    mode = mode == WindowMode::Windowed ? WindowMode::Borderless : WindowMode::Windowed;
}

void DisplayChooser::PreviewDisplay() {
    // A second preview before the first is confirmed keeps the display remembered then, so that
    // going back does not land on an unconfirmed choice.
    previousDisplay = previousDisplay.value_or(Shown());
    displayDeadline = Time::UnscaledNow() + kPreviewSeconds;
    Apply(Choice());
}

int DisplayChooser::SecondsLeft() const {
    return CeilToInt(displayDeadline - Time::UnscaledNow());
}

void DisplayChooser::ConfirmDisplay() {
    previousDisplay.reset();
    RodedUserSettings::Save();
}

void DisplayChooser::RevertDisplay() {
    if (const std::optional<DisplayMode> previous = std::exchange(previousDisplay, std::nullopt)) {
        Apply(*previous);
        RodedUserSettings::Save();
        // The window follows only in the next frame.
        StartFrom(*previous);
    }
}

void DisplayChooser::Update() {
    if (Time::UnscaledNow() >= displayDeadline) {
        RevertDisplay();
    }
}

}  // namespace Quorvane
