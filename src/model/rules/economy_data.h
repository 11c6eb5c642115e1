#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data/fields.h"
#include "quorvane.h"

namespace Quorvane {

struct RodedEconomyConfig {
    /// The tribute of day 1, day 2 and so on.
    std::vector<double> quotas;
    int endingGrade = 20;

    /// The day on which the contract is won.
    int contractRound = 21;
    int maxRodedGrade = 99;

    /// What a great success does to the value of a sword.
    double greatMultiplier = 2.5;

    /// The growth of the quota on each day beyond the table.
    double endlessGrowth = 1.2;

    /// The chance that a blow breaks a sword of each grade in a run without relics. The last serves all higher grades.
    std::vector<double> breakCurve;
    ENGINE_FIELDS(RodedEconomyConfig, quotas, endingGrade, contractRound, maxRodedGrade, greatMultiplier, endlessGrowth,
                  breakCurve)

    double Quota(int day) const;
};

/// A relic or a consumable of the catalogue.
struct RodedItemDefinition {
    std::string id;

    /// `name` and `desc` stand in when the string tables lack the item. The shipped catalogue leaves them empty, since
    /// its items' texts are in the string tables, as "item.<id>.name" and "item.<id>.description".
    std::string name;
    std::string group;
    std::string family;
    std::string desc;

    /// The first day on which it may be offered.
    int min = 0;
    int max = 0;
    int tier = 0;

    /// In sword credits.
    int price = 0;

    /// 0 is common, 1 uncommon and 2 rare.
    int rarity = 0;
    bool consumable = false;

    /// The name of its model below "Zerur/Relics/", when that is not its id. Its portrait is always under its id.
    std::string visual;

    /// The merchant asks this share of the day's quota, but no less than `goldMinimum`, for `quantity` units.
    double goldFraction = 0;
    double goldMinimum = 0;
    int quantity = 1;

    /// The achievement that must be earned before it is offered, if any.
    std::string unlock;
    ENGINE_FIELDS(RodedItemDefinition, id, name, group, family, desc, min, max, tier, price, rarity, consumable, visual,
                  goldFraction, goldMinimum, quantity, unlock)

    /// The resource path of the model that the relic slots show.
    std::string ModelPath() const { return "Zerur/Relics/" + (visual.empty() ? id : visual); }

    /// Both are cached, so they may be asked in every frame.
    const std::string& LocalizedName() const { return cachedName.Of(id, ".name", name); }
    const std::string& LocalizedDescription() const { return cachedDescription.Of(id, ".description", desc); }

    /// A relic is owned once or not at all, and costs the same on every day.
    int Cap(int /*shopDay*/) const { return 1; }
    int Price(int /*ownedRank*/) const { return price; }

private:
    class CachedText {
    public:
        const std::string& Of(const std::string& itemId, std::string_view suffix, const std::string& itemFallback);

    private:
        int version = -1;
        std::string id;
        std::string fallback;
        std::string text;
    };

    mutable CachedText cachedName;
    mutable CachedText cachedDescription;
};

/// The resource "Zerur/Economy".
struct RodedEconomyData {
    RodedEconomyConfig config;
    std::vector<RodedItemDefinition> items;
    ENGINE_FIELDS(RodedEconomyData, config, items)

    /// Why the rules cannot run on this record, if they cannot.
    std::optional<std::string> Fault() const;
};

}  // namespace Quorvane
