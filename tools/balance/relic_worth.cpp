#include "balance/relic_worth.h"

namespace Tools {
namespace {

/// The outcome or the state that a relic feeds on or makes more common.
enum class Theme { None, Holds, Damage, Successes, Greats, Fever };

struct Opinion {
    std::string_view id;
    double worth;
    Theme theme = Theme::None;
};

constexpr double kWorthPerPartner = 0.6;

// A relic that is not listed is not worth a sword.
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
});
// clang-format on

Opinion OpinionOf(std::string_view id) {
    const auto found = std::ranges::find(kOpinions, id, &Opinion::id);
    return found == kOpinions.end() ? Opinion{id, 0} : *found;
}

}  // namespace

double RelicWorth(std::string_view id, const Quorvane::RodedCampaign& run) {
    const Opinion opinion = OpinionOf(id);
    const auto partners = std::ranges::count_if(run.relics, [&](const Quorvane::RodedRelic& relic) {
        return opinion.theme != Theme::None && relic.id != id && OpinionOf(relic.id).theme == opinion.theme;
    });
    return opinion.worth + kWorthPerPartner * static_cast<double>(partners);
}

}  // namespace Tools
