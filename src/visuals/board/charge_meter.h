#pragma once

#include <array>
#include <optional>

#include "engine/core/handle.h"
#include "engine/core/math/color.h"
#include "model/rules/sword_effects.h"
#include "quorvane.h"
#include "widgets/text/cached_text.h"

namespace Engine {
class Renderer;
}

namespace Quorvane {

class RodedAnvilDisplay;

/// The board's ten pegs and the count beside them: a sword's charge, the time left of its fever, or the demonstration.
class ChargeMeter {
public:
    static constexpr int kPegCount = RodedSwordEffects::kFullCharge;

    explicit ChargeMeter(RodedAnvilDisplay& board) : board(board) {}

    /// Only the first call makes them.
    void MakePegs();
    const std::array<Handle<Renderer>, kPegCount>& Pegs() const { return chainPegs; }

    void Show(const RodedSwordEffects& effects, bool fever);
    void Darken();

    /// The demonstration lights one peg after another, and leaves them lit until it is ended.
    void BeginDemo();
    void UpdateDemo();
    void EndDemo();
    bool DemoActive() const { return demo.has_value(); }
    int DemoCount() const { return demo ? demo->count : 0; }

private:
    struct Demo {
        float started = 0;
        std::string previousText;
        Color previousColor = kWhite;
        int count = 0;
    };

    void ShowCount(int charge, std::optional<int> feverTenths);

    /// Without a glow the peg is unlit.
    void PaintPeg(int peg, std::optional<float> glow, bool fever) const;

    RodedAnvilDisplay& board;
    std::array<Handle<Renderer>, kPegCount> chainPegs;
    CachedText<int, std::optional<int>> countText;
    std::optional<Demo> demo;
};

}  // namespace Quorvane
