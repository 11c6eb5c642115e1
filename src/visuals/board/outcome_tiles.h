#pragma once

#include <optional>

#include "engine/core/math/color.h"
#include "engine/scene/transform.h"
#include "model/rules/chances.h"
#include "quorvane.h"

namespace Engine {
class Renderer;
class WorldText;
}  // namespace Engine

namespace Quorvane {

class RodedAnvilDisplay;

/// One outcome on the anvil board: its word and its chance.
struct RodedProbabilityTile {
    Handle<Transform> root;
    Handle<WorldText> label;
    Handle<WorldText> percent;

    /// Takes the outcome's colour. Its x scale is its width.
    Handle<Renderer> accent;
    ENGINE_FIELDS(RodedProbabilityTile, root, label, percent, accent)

    Color color = kWhite;
    Vector3 restScale = kUnitScale;
};

/// The board's five tiles, and the bar under them that shares its length among the outcomes.
class OutcomeTiles {
public:
    explicit OutcomeTiles(RodedAnvilDisplay& board) : board(board) {}

    /// Gives the tiles their colours, and takes their present scale for the one they rest at.
    void Prepare();

    /// Without chances the tiles show dashes and the bar is empty.
    void Show(const std::optional<RodedChances>& chances, bool hasSword) const;
    void ShowLabels() const;

    /// Writes a tile's word, shrunk to the width of its accent if need be.
    void WriteLabel(const RodedProbabilityTile& tile, std::string_view word, Color color) const;

    /// `swell` and `glow` run from 0 to 1. All other tiles are at rest.
    void Pulse(std::optional<RodedOutcome> highlighted, float swell, float glow) const;

private:
    void ShowBar(const RodedChances& chances) const;

    RodedAnvilDisplay& board;
};

}  // namespace Quorvane
