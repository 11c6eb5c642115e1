#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <stdexcept>
#include <string_view>

#include "quorvane.h"

namespace Quorvane {

struct CampaignState;

/// Every relic that the rules know. The catalogue holds the same ones.
// clang-format off
inline constexpr auto kRelicIds = std::to_array<std::string_view>({
    "apron", "badge", "bell", "bellows", "blackstone", "brace", "butterfingers", "chime", "coal", "coin", "collar",
    "collector", "cornerstone", "crown", "cup", "dawnsheath", "deeppearl", "dice", "dragonheart", "dragonpardon",
    "dragonseal", "echo", "endlessaxle", "eternalseed", "everwick", "file", "firstseal", "fork", "funeralledger",
    "gear", "ghostledger", "glass", "glove", "goldgear", "grudge", "headless", "hearth", "hold", "holy", "hook",
    "hourglass", "idol", "incense", "insurance", "ironcomb", "kingcup", "knot", "letter", "lifecontract", "locket",
    "loop", "mallet", "mirror", "mold", "mourning", "nail", "oath", "obsidian", "oracledie", "ossuary", "patience",
    "perfectcore", "phoenix", "pin", "rage", "redglass", "repair", "rivet", "royalchange", "royalnail", "royalseal",
    "scales", "seal", "shard", "sicklehammer", "sieve", "silverpermit", "spark", "speed", "spine", "star", "still",
    "supply", "testament", "thirdeye", "thorn", "thread", "token", "tongs", "tooth", "twinseal", "voucher", "watch",
    "wax",
});
// clang-format on

/// A relic id written in the code. The compiler looks it up, so a misspelt one does not compile.
class RelicId {
public:
    consteval RelicId(const char* id)
        : index(static_cast<std::size_t>(std::ranges::find(kRelicIds, std::string_view(id)) - kRelicIds.begin())) {
        if (index == kRelicIds.size()) {
            throw std::invalid_argument("There is no such relic.");
        }
    }

    constexpr std::size_t Index() const { return index; }

private:
    std::size_t index;
};

/// The relics of a run at one moment. A blow asks about some eighty of them, and each answer here is one bit test.
class OwnedRelics {
public:
    explicit OwnedRelics(const CampaignState& run);

    bool Has(RelicId relic) const { return owned[relic.Index()]; }

    /// `amount` with the relic, and 0 without.
    template <class Number>
    Number Bonus(RelicId relic, Number amount) const {
        return Has(relic) ? amount : 0;
    }

    /// `factor` with the relic, and 1 without.
    double Factor(RelicId relic, double factor) const { return Has(relic) ? factor : 1; }

private:
    std::bitset<kRelicIds.size()> owned;
};

}  // namespace Quorvane
