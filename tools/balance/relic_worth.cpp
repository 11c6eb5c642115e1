/*
 * Scores relics for the careful policy from a fixed table of opinions, and raises the score for
 * relics on the shelf that share a theme. Both public functions go through Find:
 * RelicsWithoutWorth reports the ids that have no row, and RelicWorth treats such an id as worth
 * nothing. The program runs that check before it plays, so the fallback should not decide the
 * result for a known relic.
 */
#include "balance/relic_worth.h"

#include "model/rules/owned_relics.h"

namespace Tools {
namespace {

/// The outcome or the state that a relic feeds on or makes more common.
enum class Theme { None, Holds, Damage, Successes, Greats, Fever };

// One row of the table. A row without a theme neither gives nor receives a partner bonus, so a
// relic at 0 without one stays at 0 whatever else is on the shelf.
struct Opinion {
    std::string_view id;
    double worth;
    Theme theme = Theme::None;
};

// Added for each other relic of the same theme. It is small beside most base worths, so partners
// mainly settle close choices.
constexpr double kWorthPerPartner = 0.6;

// Every relic has its row, and the program refuses to play while one lacks it: a relic that this player silently
// ignored would leave its effect out of the win rates. Those at 0 are not worth a sword to it.
// clang-format off
constexpr auto kOpinions = std::to_array<Opinion>({
    {"hold", 2, Theme::Holds},          {"rage", 3, Theme::Holds},            {"chime", 5, Theme::Holds},
    {"still", 5, Theme::Holds},         {"cup", 1, Theme::Holds},             {"kingcup", 3, Theme::Holds},
    {"eternalseed", 2, Theme::Holds},   {"patience", 1, Theme::Holds},        {"hourglass", 2, Theme::Holds},
    {"thread", 1, Theme::Holds},        {"thirdeye", 1, Theme::Holds},
    {"scales", 4, Theme::Damage},       {"oath", 3, Theme::Damage},           {"royalseal", 2, Theme::Damage},
    {"repair", 2, Theme::Damage},       {"deeppearl", 3, Theme::Damage},      {"spine", 1, Theme::Damage},
    {"thorn", 1, Theme::Damage},        {"watch", 1, Theme::Damage},          {"crown", 1, Theme::Damage},
    {"nail", 3, Theme::Successes},      {"royalnail", 4, Theme::Successes},   {"glove", 7, Theme::Successes},
    {"echo", 5, Theme::Successes},      {"endlessaxle", 7, Theme::Successes}, {"gear", 2, Theme::Successes},
    {"goldgear", 3, Theme::Successes},  {"knot", 2, Theme::Successes},        {"file", 2, Theme::Successes},
    {"mallet", 2, Theme::Successes},    {"dragonheart", 5, Theme::Successes}, {"firstseal", 4, Theme::Successes},
    {"pin", 3, Theme::Greats},          {"oracledie", 5, Theme::Greats},      {"butterfingers", 3, Theme::Greats},
    {"bell", 2, Theme::Greats},         {"fork", 2, Theme::Greats},           {"sicklehammer", 2, Theme::Greats},
    {"spark", 1, Theme::Greats},        {"glass", 2, Theme::Greats},          {"grudge", 2, Theme::Greats},
    {"locket", 5, Theme::Fever},        {"redglass", 4, Theme::Fever},        {"everwick", 6, Theme::Fever},
    {"bellows", 4, Theme::Fever},       {"speed", 3, Theme::Fever},           {"collar", 2, Theme::Fever},
    {"headless", 3, Theme::Fever},      {"perfectcore", 5, Theme::Fever},
    {"phoenix", 8}, {"cornerstone", 8}, {"lifecontract", 9}, {"insurance", 5}, {"supply", 5}, {"badge", 5},
    {"holy", 5}, {"dawnsheath", 6}, {"tongs", 4}, {"rivet", 4}, {"shard", 4}, {"seal", 3}, {"idol", 3}, {"hearth", 4},
    {"dragonseal", 4}, {"dragonpardon", 4}, {"blackstone", 3}, {"coal", 2}, {"token", 2}, {"coin", 2}, {"letter", 2},
    {"apron", 0}, {"brace", 0}, {"collector", 0}, {"dice", 0}, {"funeralledger", 0}, {"ghostledger", 0}, {"hook", 0},
    {"incense", 0}, {"ironcomb", 0}, {"loop", 0}, {"mirror", 0}, {"mold", 0}, {"mourning", 0}, {"obsidian", 0},
    {"ossuary", 0}, {"royalchange", 0}, {"sieve", 0}, {"silverpermit", 0}, {"star", 0}, {"testament", 0},
    {"tooth", 0}, {"twinseal", 0}, {"voucher", 0}, {"wax", 0},
});
// clang-format on

const Opinion* Find(std::string_view id) {
    // Compares ids exactly, row by row, and the first match wins. The pointer leads into the
    // constant table, so it stays valid for the whole run.
    const auto found = std::ranges::find(kOpinions, id, &Opinion::id);
    return found == kOpinions.end() ? nullptr : &*found;
}

// An empty slot is worth nothing.
Opinion OpinionOf(std::string_view id) {
    const Opinion* found = Find(id);
    // The fallback has the theme None, so it cannot count as a partner either.
    return found ? *found : Opinion{id, 0};
}

}  // namespace

std::vector<std::string_view> RelicsWithoutWorth() {
    std::vector<std::string_view> missing;
    // Asks whether a row exists, not what it says: a relic at 0 has been judged and is not
    // reported.
    std::ranges::copy_if(Quorvane::kRelicIds, std::back_inserter(missing),
                         [](std::string_view id) { return !Find(id); });
    return missing;
}

// The score depends on the shelf at the time of the call, so it must be asked for again after a
// relic is bought or removed.
double RelicWorth(std::string_view id, const Quorvane::RodedCampaign& run) {
    const Opinion opinion = OpinionOf(id);
    const auto partners = std::ranges::count_if(run.relics, [&](const Quorvane::RodedRelic& relic) {
        // The relic itself is left out by its id, so one that is already owned is not its own
        // partner. With "nail" and "echo" on the shelf, "glove" scores 7 + 0.6 * 2 = 8.2.
        return opinion.theme != Theme::None && relic.id != id && OpinionOf(relic.id).theme == opinion.theme;
    });
    return opinion.worth + kWorthPerPartner * static_cast<double>(partners);
}

}  // namespace Tools
