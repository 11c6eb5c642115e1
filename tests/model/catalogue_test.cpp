/*
 * Holds the shipped data to the code that relies on it: items, consumable rules, the counts given
 * in the docs, break chances and weapon forms. Items and consumable rules are compared from both
 * sides, so a row added to one fails until the other agrees. Two tests go the other way: they hand
 * over a faulty Economy.json or an altered copy of the form set, and expect a refusal whose
 * message names the reason.
 */
#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/data/record.h"
#include "engine/core/io/files.h"
#include "engine/core/strings/regex.h"
#include "model/forms/weapon_forms.h"
#include "model/progress/achievements.h"
#include "model/rules/owned_relics.h"
#include "model/run/consumable_rules.h"
#include "rules_fixture.h"
#include "support/folders.h"

namespace Quorvane {
namespace {

using testing::HasSubstr;
using CatalogueTest = SaveFixture;

// Relics must match kRelicIds in any order, while consumables must match the rules that are not
// Retired in order as well. The gold checked is goldMinimum for a consumable and price for a
// relic, and either must be above zero.
TEST_F(CatalogueTest, TheShippedItemsAreThoseThatTheRulesKnow) {
    std::vector<std::string_view> relics;
    std::vector<std::string_view> consumables;
    for (const RodedItemDefinition& item : RodedEconomy::Data().items) {
        (item.consumable ? consumables : relics).push_back(item.id);
        EXPECT_TRUE(item.name.empty() && item.desc.empty()) << item.id << ": its texts belong in the string tables";
        EXPECT_GT(item.consumable ? item.goldMinimum : item.price, 0) << item.id;
    }
    EXPECT_THAT(relics, testing::UnorderedElementsAreArray(kRelicIds));
    // The table of rules keeps the catalogue's order, in which the merchant stocks them.
    std::vector<std::string_view> onSale;
    for (const RodedConsumableRule& rule : RodedConsumables::All()) {
        if (rule.kind != RodedUseKind::Retired) {
            onSale.push_back(rule.id);
        }
    }
    EXPECT_THAT(consumables, testing::ElementsAreArray(onSale));
    // The link has to hold from both ends: the relic that an achievement names must name that
    // achievement as its unlock.
    for (const RodedAchievementDefinition& achievement : RodedAchievements::Definitions()) {
        EXPECT_EQ(RodedEconomy::Item(achievement.relic)->unlock, achievement.id);
    }
}

// A consumable that is sold must have a use in the code, and one that the code declares for sale must be sold.
TEST_F(CatalogueTest, EveryConsumableOnSaleHasItsRuleAndEveryRuleForSaleItsRow) {
    // This pass starts from the catalogue and finds an item sold without a rule. The pass after it
    // starts from the rules and finds a rule without an item, which this one cannot see.
    for (const RodedItemDefinition& item : RodedEconomy::Data().items) {
        const RodedConsumableRule* rule = RodedConsumables::Find(item.id);
        if (item.consumable) {
            EXPECT_TRUE(rule && rule->kind != RodedUseKind::Retired)
                << item.id
                << " is sold, but the code gives it no use: declare it in src/model/run/consumable_rules.cpp";
        } else {
            EXPECT_EQ(rule, nullptr) << item.id << " is a relic in Economy.json, yet a consumable in the code";
        }
    }
    for (const RodedConsumableRule& rule : RodedConsumables::All()) {
        const RodedItemDefinition* item = RodedEconomy::Item(rule.id);
        if (rule.kind == RodedUseKind::Retired) {
            EXPECT_EQ(item, nullptr) << rule.id << " is retired, yet Economy.json still sells it";
        } else {
            EXPECT_TRUE(item && item->consumable) << rule.id << " has a rule, but no consumable row in Economy.json";
        }
    }
}

// A row that does nothing still builds, and the merchant would stock it and take the gold for a use that is refused for
// ever. An id can be looked up in one row only, so a new one that takes a retired id would go unseen.
TEST_F(CatalogueTest, EveryConsumableForSaleDoesSomethingAndEachIdHasOneRow) {
    for (const RodedConsumableRule& rule : RodedConsumables::All()) {
        // One of the three effects is enough for an anvil row. Kinds other than Anvil and Instant
        // are not checked for an effect here, only for having an id of their own.
        const RodedAnvilEffect& use = rule.use;
        if (rule.kind == RodedUseKind::Anvil) {
            EXPECT_TRUE(use.arms || use.charge > 0 || use.rewinds)
                << rule.id << " is used at the anvil, but its row arms no flag, adds no charge and rewinds nothing";
        } else if (rule.kind == RodedUseKind::Instant) {
            EXPECT_NE(rule.bought, nullptr) << rule.id << " is at work when bought, but its row names no effect";
        }
        EXPECT_EQ(std::ranges::count(RodedConsumables::All(), rule.id, &RodedConsumableRule::id), 1)
            << rule.id << " has more than one row in kConsumables: a new consumable needs an id of its own";
    }
}

// A count that the README or a doc gives in figures, such as "94 relics", is the count of what ships.
TEST_F(CatalogueTest, TheReadmeAndTheDocsCountWhatShips) {
    const auto items = [](bool consumable) {
        return RodedEconomy::ItemsWhere([&](const RodedItemDefinition& item) { return item.consumable == consumable; })
            .size();
    };
    // The keys must cover the words that the pattern below accepts, since the loop uses the result
    // of find without checking it.
    const std::map<std::string, std::size_t, std::less<>> counts{
        {"forms", RodedWeaponForms::Count}, {"relics", items(false)}, {"consumables", items(true)}};
    std::vector<std::string> files{"README.md"};
    // directory_iterator does not enter subfolders, so only the .md files directly in docs are
    // read.
    for (const std::filesystem::directory_entry& doc :
         std::filesystem::directory_iterator(Testing::ProjectFolder() + "/docs")) {
        if (doc.path().extension() == ".md") {
            files.push_back("docs/" + doc.path().filename().string());
        }
    }
    // Group 1 is the figure and group 2 the word, so "94 relics" compares 94 with the number of
    // items that are not consumables. The pattern wants a single space between them, and passes
    // over "94 old relics".
    const Regex count(R"((\d+) (forms|relics|consumables)\b)");
    int found = 0;
    for (const std::string& file : files) {
        const std::string text = Files::Read(Files::Join(Testing::ProjectFolder(), file));
        for (const Regex::Match& match : count.Matches(text)) {
            EXPECT_EQ(std::stoul(std::string(*match.Group(1))), counts.find(*match.Group(2))->second)
                << file << " says " << match.Text();
            ++found;
        }
    }
    // Without this the test would pass with nothing compared, for instance after a rewording that
    // the pattern no longer matches.
    EXPECT_GT(found, 0);
}

TEST_F(CatalogueTest, TheShippedTableFollowsTheBreakCurve) {
    const auto deck = Resources::Load<RodedEnhancementBalance>(RodedEnhancementBalance::ResourcePath);
    ASSERT_TRUE(deck && deck->useRelicDeck);
    // Works on a copy with the relic deck switched off, so that GetChances takes its figures from
    // the table's rows. Only the destruction share has to agree with the deck; the other outcomes
    // may differ.
    RodedEnhancementBalance table = *deck;
    table.useRelicDeck = false;
    for (int grade = 0; grade <= table.maxGrade; ++grade) {
        EXPECT_EQ(table.GetChances(grade).destruction, deck->GetChances(grade).destruction) << grade;
    }
}

TEST_F(CatalogueTest, AnUnsoundEconomyIsRefusedWithItsReason) {
    Profile::Current().assetFolder = folder.Path();
    // Each of the first four cases has one item, so that the refusal comes from the config and not
    // from an empty catalogue. In the third, the curve starts with an accepted 0, and the message
    // must point to the value 1 at grade 1.
    for (const auto& [json, reason] : {
             std::pair{R"({"config":{"breakCurve":[0]},"items":[{}]})", "quota table is empty"},
             {R"({"config":{"quotas":[1]},"items":[{}]})", "break curve is empty"},
             {R"({"config":{"quotas":[1],"breakCurve":[0,1]},"items":[{}]})", "1 at grade 1"},
             {R"({"config":{"quotas":[1],"breakCurve":["NaN"]},"items":[{}]})", "at grade 0"},
             {R"({"config":{"quotas":[1],"breakCurve":[0]}})", "catalogue is empty"},
             {R"({"config":{"quota":[1]}})", "no such field"},
         }) {
        folder.Write("Zerur/Economy.json", json);
        // Data is called inside the lambda so that the matcher can catch what it throws. A failed
        // load must not be remembered, because the next pass writes another file and expects a
        // reason of its own.
        EXPECT_THAT([] { RodedEconomy::Data(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    }
}

TEST_F(CatalogueTest, EveryFormIsReachedAtItsGradeInItsFamily) {
    ASSERT_EQ(std::ssize(RodedWeaponForms::CodexEntries()), RodedWeaponForms::Count);
    for (const RodedCodexEntry& entry : RodedWeaponForms::CodexEntries()) {
        const int line = entry.family - 1;
        const int parent = entry.family == 0 ? (entry.id - 1) % 3 : line / 2;
        EXPECT_EQ(RodedWeaponForms::ResolveId(entry.grade, parent, line % 2, line == 6, line == 7, line == 8),
                  entry.id);
        EXPECT_EQ(RodedWeaponForms::NameForId(entry.id), RodedWeaponForms::FallbackNameForId(entry.id));
        // The older number of each form must lead back to the same form.
        EXPECT_EQ(RodedWeaponForms::TryFromLegacy(RodedWeaponForms::LegacyIdFor(entry.id)), entry.id);
    }
}

// Arguments outside their range still resolve to a form: grade -7 gives form 1. Lookups by offer
// or by older number may find nothing instead. The two numberings differ, as the older 40 is form
// 11.
TEST_F(CatalogueTest, FormIdsHoldWhatIsOutOfRange) {
    EXPECT_EQ(RodedWeaponForms::ResolveId(-7, 0, 0, false, false, false), 1);
    EXPECT_EQ(RodedWeaponForms::ResolveId(10, 5, 9, false, false, false), 40);
    EXPECT_EQ(RodedWeaponForms::ResolveId(25, -1, -1, false, false, false), 15);
    EXPECT_EQ(RodedWeaponForms::IdForOffer({.id = "funerary", .grade = 3}), 69);
    EXPECT_EQ(RodedWeaponForms::ForOffer({.id = "ward"}), nullptr);
    EXPECT_EQ(RodedWeaponForms::TryFromLegacy(40), 11);
    EXPECT_EQ(RodedWeaponForms::TryFromLegacy(0), std::nullopt);
    EXPECT_EQ(RodedWeaponForms::NameForId(79), "Unknown weapon form 79");
}

TEST_F(CatalogueTest, AFaultyFormSetIsRefused) {
    RodedWeaponFormSet set = *Resources::Load<RodedWeaponFormSet>(RodedWeaponForms::ResourcePath);
    // The faults pile up in one set, so each later check also shows that the new fault is reported
    // ahead of those already there. Index 9 holds form 10, which is the number that the message
    // must give.
    set.forms[9].legacyId = 1;
    EXPECT_THAT(RodedWeaponForms::Validate(&set), testing::Optional(HasSubstr("weapon form 10.")));
    set.forms[1].id = 1;
    EXPECT_THAT(RodedWeaponForms::Validate(&set), testing::Optional(HasSubstr("duplicate")));
    set.forms.pop_back();
    EXPECT_THAT(RodedWeaponForms::Validate(&set),
                testing::Optional(HasSubstr(fmt::format("exactly {}", RodedWeaponForms::Count))));
}

}  // namespace
}  // namespace Quorvane
