/*
 * Picks the board's colours by one switch, `blueGold`, and by outcome number or fever where these
 * matter. It holds no other state, so a style can be made on the spot for each question, as the
 * charge meter and the tiles do. Emission colours come at full strength, and the meter multiplies
 * them by its glow.
 */
#include "visuals/board/board_style.h"

#include <array>

#include "model/rules/chances.h"
#include "widgets/outcome_colors.h"

namespace Quorvane {
namespace {

constexpr std::array<Color, kOutcomeCount> kPlainOutcomes{
    {{0.92f, 0.12f, 0.1f}, {1, 0.38f, 0.025f}, {0.25f, 1, 0.43f}, {0.26f, 0.67f, 1}, {0.84f, 0.38f, 1}}};
constexpr Color kChargeGold = Color::FromBytes(206, 154, 54);
constexpr Color kFeverGold = Color::FromBytes(245, 200, 97);

}  // namespace

Color BoardStyle::OutcomeColor(int outcome) {
    // A negative number wraps to a huge index, so the one comparison catches both ends: -1 and 5
    // both get the last colour.
    const auto index = static_cast<std::size_t>(outcome);
    return index < kPlainOutcomes.size() ? kPlainOutcomes[index] : kPlainOutcomes.back();
}

Color BoardStyle::DisplayOutcomeColor(int outcome) const {
    return blueGold ? RodedCodexOutcomeColors::BlueGoldOutcomeColor(outcome) : OutcomeColor(outcome);
}

Color BoardStyle::ChargeOffColor() const {
    return blueGold ? Color::FromBytes(127, 137, 153) : Color{0.11f, 0.1f, 0.07f};
}

// Fever changes the colour in the blue-gold style alone; in the plain style it shows through the
// stronger glow.
Color BoardStyle::ChargeOnColor(bool fever) const {
    if (!blueGold) {
        return {1, 0.69f, 0.15f};
    }
    return fever ? kFeverGold : kChargeGold;
}

Color BoardStyle::ChargeEmissionColor() const {
    return blueGold ? kChargeGold : Color{1, 0.48f, 0.03f};
}

Color BoardStyle::FullChargeTextColor() const {
    return blueGold ? Color::FromBytes(137, 96, 30) : Color{1, 0.83f, 0.4f};
}

Color BoardStyle::IdleResultColor() const {
    return blueGold ? Color::FromBytes(40, 62, 102) : Color{0.64f, 0.63f, 0.57f};
}

}  // namespace Quorvane
