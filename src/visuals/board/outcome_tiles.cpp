/*
 * Fills the five outcome tiles with words and chances, draws the chances as a segmented bar, and
 * swells and lights one tile after a blow. It works on the board's own tiles and segments,
 * matching them to outcomes by their place in the arrays. Prepare has to run before Pulse, which
 * builds on the colour and resting scale stored there. Show then sets the read-out, while Pulse
 * touches just the scale of the tiles and the colour of their accents, so the two do not disturb
 * each other.
 */
#include "visuals/board/outcome_tiles.h"

#include "engine/core/strings/number_format.h"
#include "engine/scene/scene_object.h"
#include "engine/text/world_text.h"
#include "model/rules/enhancement_balance.h"
#include "visuals/board/anvil_display.h"
#include "visuals/board/board_parts.h"
#include "widgets/outcome_colors.h"

namespace Quorvane {
namespace {

using namespace BoardParts;

constexpr Color kIdlePercent{0.34f, 0.34f, 0.31f};
constexpr float kTextShare = 0.84f;

constexpr float kTileSwell = 0.18f;
constexpr float kAccentRest = 0.6f;
constexpr float kAccentFlash = 0.7f;
constexpr float kAccentGlow = 1.3f;

constexpr Vector3 kBarStart{-0.635f, -0.257f, -0.065f};
constexpr Vector3 kBarSize{1.27f, 0.009f, 0.002f};
constexpr float kSegmentGap = 0.002f;
constexpr float kThinnestSegment = 0.00001f;
constexpr float kBarGlow = 0.65f;

void FitToTile(const RodedAuthoredTextLayout& layout, WorldText* text, const RodedProbabilityTile& tile) {
    // The accent is the measure of the tile, so a text without one keeps its size.
    if (text && tile.accent) {
        layout.FitWidth(text, tile.accent->GetTransform().LocalScale().x * kTextShare, text->characterSize);
    }
}

}  // namespace

void OutcomeTiles::Prepare() {
    for (int outcome = 0; RodedProbabilityTile & tile : board.tiles) {
        tile.color = board.Style().DisplayOutcomeColor(outcome++);
        // Call this while the tiles are at rest: in the middle of a pulse the swollen scale would
        // be kept as the resting one.
        tile.restScale = tile.root ? tile.root->LocalScale() : kUnitScale;
    }
}

void OutcomeTiles::Show(const std::optional<RodedChances>& chances, bool hasSword) const {
    ShowLabels();
    for (int outcome = 0; const RodedProbabilityTile& tile : board.tiles) {
        Write(tile.percent.Get(), chances ? FormatFixed(chances->Percent(outcome), 1) + "%" : "—",
              hasSword ? RodedCodexOutcomeColors::For(outcome) : kIdlePercent);
        FitToTile(board.AuthoredLayout(), tile.percent.Get(), tile);
        ++outcome;
    }
    ShowBar(chances.value_or(RodedChances{}));
}

void OutcomeTiles::ShowLabels() const {
    for (int outcome = 0; const RodedProbabilityTile& tile : board.tiles) {
        WriteLabel(tile, RodedEnhancementBalance::Label(static_cast<RodedOutcome>(outcome)),
                   RodedCodexOutcomeColors::For(outcome));
        ++outcome;
    }
}

void OutcomeTiles::WriteLabel(const RodedProbabilityTile& tile, std::string_view word, Color color) const {
    Write(tile.label.Get(), word, color);
    FitToTile(board.AuthoredLayout(), tile.label.Get(), tile);
}

void OutcomeTiles::ShowBar(const RodedChances& chances) const {
    Vector3 start = kBarStart;
    for (int outcome = 0; const Handle<Transform> segment : board.probabilitySegments) {
        // A quarter of the tickets gives 1.27 / 4 = 0.3175 of the bar's length.
        const float width = static_cast<float>(chances.Item(outcome)) * kBarSize.x / kTicketCount;
        const Color color = board.Style().DisplayOutcomeColor(outcome++);
        if (segment) {
            // A segment is placed by its middle, hence half its width from the running start.
            segment->SetLocalPosition(start + kRight * (width / 2));
            // The gap comes out of the segment's own width. A width of 0.001 would turn negative,
            // so the scale is held just above zero.
            segment->SetLocalScale({std::max(width - kSegmentGap, kThinnestSegment), kBarSize.y, kBarSize.z});
            segment->Owner().SetActive(width > 0);
            Paint(segment->Owner().GetComponent<Renderer>(), color, color * kBarGlow);
        }
        // The start moves on even past a missing segment, so the others keep their places.
        start.x += width;
    }
}

void OutcomeTiles::Pulse(std::optional<RodedOutcome> highlighted, float swell, float glow) const {
    for (int outcome = 0; const RodedProbabilityTile& tile : board.tiles) {
        // Without a highlighted outcome no tile matches, so the same call puts them back to rest.
        // At full swell and glow the match grows to 1.18 times its scale and its accent goes from
        // 0.6 to 1.3 times its colour.
        const float share = highlighted == static_cast<RodedOutcome>(outcome++) ? 1 : 0;
        if (tile.root) {
            tile.root->SetLocalScale(tile.restScale * (1 + kTileSwell * swell * share));
        }
        Paint(tile.accent.Get(), tile.color * (kAccentRest + kAccentFlash * glow * share),
              tile.color * (kAccentGlow * glow * share));
    }
}

}  // namespace Quorvane
