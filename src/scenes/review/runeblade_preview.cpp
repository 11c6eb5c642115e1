/*
 * Shows one runeblade out of a row of stages by activating its owner and deactivating the others.
 * Select, from the base class, leads to ShowSelected, while the panel's grade buttons lead back to
 * Select.
 */
#include "scenes/review/runeblade_preview.h"

#include <fmt/core.h>

#include "engine/input/screen.h"
#include "engine/scene/scene_object.h"

namespace Quorvane::Standalone {
namespace {

constexpr float kInset = 32;
constexpr float kStageStep = 76;
constexpr Color kHeadingColor{0.83f, 0.92f, 1, 1};
constexpr Color kBodyColor{0.63f, 0.72f, 0.84f, 1};
constexpr Color kChosenFace{0.25f, 0.65f, 1, 1};

}  // namespace

void RunebladePreview::ShowSelected() {
    for (const Handle<RunebladeRig> stage : stages) {
        stage->Owner().SetActive(stage == stages[selected]);
    }
    // Configure reaches just the stage on show, so one that was hidden may have missed a switch.
    // It catches up here, before its awakening plays.
    Configure();
    Stage().ResetPresentation();
    Awaken();
}

void RunebladePreview::DrawPanel() {
    Gui::Label({30, 22, 700, 45}, fmt::format("RUNE BLADE  /  +{}  {}", Stage().grade, Stage().displayName),
               {.font = font, .fontSize = 30, .fontStyle = FontStyle::Bold, .textColor = kHeadingColor});
    Gui::Label({kInset, 70, 760, 50}, "독립 에셋 검수 · ← → 단계 이동 · Space 각성 · R 회전",
               {.font = font, .fontSize = 16, .textColor = kBodyColor});
    const float bottom = Screen::Size().y;
    for (int index = 0; index < Count(); ++index) {
        // Buttons start at x = 32, 108, 184 and so on, 68 wide with gaps of 8. This row ends 8
        // above the command row.
        const Rect place{kInset + kStageStep * static_cast<float>(index), bottom - 105, 68, 36};
        if (Button(place, fmt::format("+{}", stages[index]->grade), index == selected ? kChosenFace : kWhite)) {
            Select(index);
        }
    }
    DrawCommands({kInset, bottom - 61});
}

}  // namespace Quorvane::Standalone
