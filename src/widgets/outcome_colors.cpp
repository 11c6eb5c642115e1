/*
 * Picks a colour for an outcome and rewrites text so that its outcome words carry that colour. Row
 * labels handed in earlier take precedence over the fixed table, and the luminous variant builds
 * on whichever of the two was chosen. The colour table and the word list share the outcome number
 * as their index, so both must keep the same order.
 */
#include "widgets/outcome_colors.h"

#include <fmt/core.h>

#include "engine/core/strings/regex.h"
#include "engine/core/strings/utf8.h"
#include "engine/text/world_text.h"
#include "model/rules/chances.h"
#include "widgets/text/text_cache.h"

namespace Quorvane::RodedCodexOutcomeColors {
namespace {

using Palette = std::array<Color, kOutcomeCount>;

constexpr Palette kBlueGold{Color::FromHex(0x973D55), Color::FromHex(0x9A582A), Color::FromHex(0x4B5F86),
                            Color::FromHex(0x236E69), Color::FromHex(0x89601E)};
constexpr float kPaling = 0.12f;
constexpr float kLuminousPaling = 0.2f;
constexpr float kDarkestInk = 0.01f;

constexpr std::array<std::string_view, kOutcomeCount> kWords{"崩坏", "凶", "平", "吉", "大吉"};
constexpr std::array<std::string_view, kOutcomeCount> kInitials{"崩", "大", "凶", "平", "吉"};

std::vector<Handle<WorldText>> rowLabels;

// The colours are part of the key, so a change of them leaves no stale text behind.
TextCache<std::string, Palette> cache(128);

// Other tags are matched only to be stepped over, and the word for Hold is left alone inside everyday words.
const Regex& Terms() {
    // The pattern for a word that is already coloured must stand before the one for tags in
    // general, which would otherwise take its opening tag alone and leave the old colour in place.
    static const Regex terms(
        "<color=#[0-9a-fA-F]{6,8}>(?<term>崩坏|大吉|凶|平|吉)</color>|<[^>]*>|崩坏|大吉|凶|"
        "(?<!公|和|水|地)平(?!衡|台|面|均|常|时|稳|滑|静)|吉");
    return terms;
}

std::string Tagged(const Regex::Match& match, const Palette& palette) {
    // For a coloured word the group holds the bare word, so the old tag is replaced and not
    // nested. Any other tag is not in the list, gives index 5 and goes back unchanged.
    const std::string_view word = match.Group("term").value_or(match.Text());
    const auto outcome = static_cast<int>(std::ranges::find(kWords, word) - kWords.begin());
    return outcome < kOutcomeCount ? fmt::format("<color=#{}>{}</color>", palette[outcome].Hex(), word)
                                   : std::string(word);
}

}  // namespace

Color BlueGoldOutcomeColor(int outcome) {
    return outcome >= 0 && outcome < kOutcomeCount ? kBlueGold[static_cast<std::size_t>(outcome)] : kBlueGold.back();
}

Color For(int outcome) {
    // A negative number becomes a huge one in this cast and fails the size test, so it falls
    // through to the table.
    if (const auto row = static_cast<std::size_t>(outcome); row < rowLabels.size() && rowLabels[row]) {
        return rowLabels[row]->color;
    }
    return Lerp(BlueGoldOutcomeColor(outcome), kWhite, kPaling);
}

Color Luminous(int outcome) {
    const Color ink = For(outcome);
    // The factor is the inverse of the largest channel, 2 when that is 0.5. The floor keeps black
    // from dividing by zero and limits the factor to 100.
    return Lerp(ink.Brightened(1 / std::max({ink.r, ink.g, ink.b, kDarkestInk})), kWhite, kLuminousPaling);
}

void SetRowLabels(std::span<const Handle<WorldText>> labels) {
    rowLabels.assign(labels.begin(), labels.end());
}

std::string_view Colorize(std::string_view text, Color (*color)(int outcome)) {
    // Text without any of these characters cannot hold an outcome word, which spares it the
    // palette and the cache lookup.
    if (std::ranges::none_of(kInitials, [&](std::string_view initial) { return Utf8::Contains(text, initial); })) {
        return text;
    }
    const Palette palette{color(0), color(1), color(2), color(3), color(4)};
    const auto tagged = [&](const Regex::Match& match) { return Tagged(match, palette); };
    return cache.Get(text, palette, [&] { return Terms().Replace(text, tagged); });
}

void Reset() {
    rowLabels.clear();
    cache.Clear();
}

}  // namespace Quorvane::RodedCodexOutcomeColors
