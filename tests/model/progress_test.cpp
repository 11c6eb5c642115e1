/*
 * Drives the codex and the achievements the way play does: swords, runs and merchants go in, and
 * the tests check what was stored, what was announced and which relics came unlocked. Both keep
 * state shared by the whole program, which the fixture's base resets before and after each test.
 * `ResetModel` in the middle of a test stands for a restart: memory is dropped, and whatever is
 * still known came from the save. Texts and definitions are the shipped ones, so a change to the
 * assets can fail these tests.
 */
#include "engine/core/data/record.h"
#include "engine/core/io/files.h"
#include "localization/localization.h"
#include "localization/string_tables.h"
#include "model/progress/achievements.h"
#include "model/progress/codex.h"
#include "model/rules/economy.h"
#include "model/save/save_profile.h"
#include "model/save_fixture.h"
#include "support/failing_files.h"

namespace Quorvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The codex filters the families in this order after "all" and "base".
constexpr std::array<std::string_view, 9> kFamilyFilters{"fortress", "holy", "saw",     "dragon",  "rune",
                                                         "split",    "tree", "seafood", "funerary"};

// The values index the arrays that `ShippedTexts` returns, so they must stay 0, 1 and 2.
enum Language { Chinese, Korean, English };

/// Every text that the string files ship, by key and language.
std::map<std::string, std::array<std::string, 3>> ShippedTexts() {
    const auto read = [](std::string_view path) {
        return Files::Read(Files::Join(Testing::ShippedAssetFolder(), path) + ".json");
    };
    // Indexing the map creates a row of three empty texts, so the tables and the language pack can
    // fill the same key in turn. A language that has no text for a key is left with "".
    std::map<std::string, std::array<std::string, 3>> texts;
    for (const std::string_view path : {RodedLocalization::kMainTable, RodedLocalization::kMenuTable}) {
        for (const auto& row : FromJson<RodedLocalization::Pack>(read(path), RecordReader::Source::Authored).entries) {
            texts[row.key][Korean] = row.ko.value_or("");
            texts[row.key][English] = row.en.value_or("");
        }
    }
    const auto pack =
        FromJson<RodedLanguagePack>(read(RodedLocalization::kLanguagePack), RecordReader::Source::Authored);
    for (const RodedLanguageTranslation& row : pack.entries.value()) {
        texts[row.key][Chinese] = row.text.value_or("");
    }
    return texts;
}

SwordState SwordAt(int grade, int parent = 0, int branch = 0) {
    SwordState sword;
    sword.grade = grade;
    sword.visualParent = parent;
    sword.visualBranch = branch;
    return sword;
}

const std::vector<std::string>& Earned() {
    return RodedAchievements::Progress().earned;
}

// The base constructor has reset the model before these members subscribe. Members are destroyed
// in reverse order, so the subscriptions, declared last, go before the vectors that their
// callbacks write to.
class Progress : public SaveFixture {
protected:
    std::vector<int> discovered;
    std::vector<std::string> announced;
    Subscription discoveries =
        RodedCodex::Discovered().Subscribe([this](const RodedCodexEntry& entry) { discovered.push_back(entry.id); });
    Subscription unlocks = RodedAchievements::Unlocked().Subscribe(
        [this](const RodedAchievementDefinition& achievement) { announced.push_back(achievement.id); });
};

// A player told to forge a sword of some family must find that family among the codex's filters.
TEST_F(Progress, AFamilyAchievementNamesItsFamilyAsTheCodexFilterDoes) {
    const auto texts = ShippedTexts();
    int families = 0;
    for (const RodedAchievementDefinition& achievement : RodedAchievements::Definitions()) {
        // Family 0 belongs to no filter, and must be skipped before 1 is subtracted from it below.
        if (achievement.family == 0) {
            continue;
        }
        SCOPED_TRACE(achievement.id);
        ++families;
        // Families count from 1 and the array from 0, so family 1 is "fortress" and family 9 is
        // "funerary". `at` throws for a family beyond 9.
        const std::string filter(kFamilyFilters.at(static_cast<std::size_t>(achievement.family - 1)));
        const auto& name = texts.at("menu2.family." + filter);
        const auto& description = texts.at("achievement." + achievement.id + ".description");
        for (const Language language : {Chinese, Korean, English}) {
            EXPECT_THAT(description[language], HasSubstr(name[language]));
        }
        EXPECT_THAT(achievement.descriptionKo, HasSubstr(name[Korean]));
        EXPECT_THAT(achievement.descriptionEn, HasSubstr(name[English]));
    }
    // Without this count the test would also pass if no definition had a family.
    EXPECT_EQ(families, kFamilyFilters.size());
}

TEST_F(Progress, EachNewFormButTheFirstIsAnnouncedOnce) {
    // Grade 0 shows form 1, while grades 2 and 3 both show form 2, so only the second of these
    // four calls announces anything. The last call comes with a lower grade and must leave the
    // best of form 2 at 3.
    for (const int grade : {0, 2, 3, 2}) {
        RodedCodex::Discover(SwordAt(grade), true);
    }
    // With `false` a form is stored but not announced: grade 4 gives form 3, which is absent from
    // `discovered` yet present after the reset. `Seen(2)` sets the flag of form 2 alone.
    RodedCodex::Discover(SwordAt(4), false);
    RodedCodex::Seen(2);
    EXPECT_THAT(discovered, ElementsAre(2));

    ResetModel();
    EXPECT_EQ(ToJson(RodedCodex::Discoveries()),
              ToJson(RodedDiscoveries{2, {{1, 0, false}, {2, 3, true}, {3, 4, false}}, {}}));
}

TEST_F(Progress, BrokenAndDebugSwordsCountForNothing) {
    // Each round sets one flag on an otherwise fresh sword, so either flag must be enough by
    // itself. Grade 20 is high enough to earn achievements, as the next test shows, so the empty
    // list is due to the flag.
    for (const auto flag : {&SwordState::broken, &SwordState::debugSpawned}) {
        SwordState sword = SwordAt(20);
        sword.*flag = true;
        RodedCodex::Discover(sword, true);
    }
    EXPECT_THAT(RodedCodex::Discoveries().entries, IsEmpty());
    EXPECT_THAT(Earned(), IsEmpty());
}

TEST_F(Progress, ASwordEarnsTheFamilyOfTheFormItShowsWhateverItsLineage) {
    // The pairs include negative and large values, for which a form must still be found. The
    // expected family is looked up from the form that the codex gives the sword, not from its
    // parent.
    for (const auto& [parent, branch] : {std::pair{-1, 1}, {0, -1}, {1, 0}, {5, 9}}) {
        const SwordState sword = SwordAt(20, parent, branch);
        RodedAchievements::Observe(sword, true);
        // The first sword earns two achievements. `RODED_FIRST10` comes before `RODED_FAMILY2`, so
        // the last one announced is the one with the family.
        EXPECT_EQ(RodedAchievements::Find(announced.back())->family,
                  RodedWeaponForms::Find(RodedCodex::Id(sword))->family);
    }
    // Neither call may add to the list: the sword is at 19, one grade below those above, and
    // family 0 earns nothing even at 99.
    RodedAchievements::Observe(SwordAt(19, 2, 0), true);
    RodedAchievements::ObserveFamily(0, 99, true);
    EXPECT_THAT(Earned(),
                ElementsAre("RODED_FIRST10", "RODED_FAMILY2", "RODED_FAMILY1", "RODED_FAMILY3", "RODED_FAMILY6"));
}

TEST_F(Progress, StartingUpCatchesUpWithTheCodexAndUnlocksRelics) {
    // The codex is planted with no achievements beside it, so they must be worked out from the
    // best grades. Form 26 stands at 19 and earns no family, and what is earned while catching up
    // is not announced.
    Plant("codex", ToJson(RodedDiscoveries{2, {{9, 25, false}, {21, 20, false}, {26, 19, false}}, {}}));
    RodedAchievements::Initialize();
    EXPECT_THAT(announced, IsEmpty());
    EXPECT_TRUE(RodedEconomy::PermanentUnlock("RODED_FAMILY2"));

    // The relic's unlock lives in memory and is gone until `Initialize` runs again, while the
    // earned achievements are read back.
    ResetModel();
    EXPECT_FALSE(RodedEconomy::PermanentUnlock("RODED_FAMILY2"));
    EXPECT_THAT(Earned(), ElementsAre("RODED_FIRST10", "RODED_FAMILY2"));
}

TEST_F(Progress, ARunIsLookedIntoOnlyWhenItsConditionsChange) {
    RodedCampaign run;
    // The count of broken swords goes from 0 to 19, and the achievement must appear at exactly 10.
    for (run.brokenSwords = 0; run.brokenSwords < 20; ++run.brokenSwords) {
        RodedAchievements::ObserveRun(run);
        EXPECT_EQ(RodedAchievements::Has("RODED_BROKEN10"), run.brokenSwords >= 10);
    }
    // Of the 20 calls just 2 looked into the run. One of them has to be the call with 10 broken
    // swords, since that is where the achievement appears.
    EXPECT_EQ(RodedAchievements::RunObservationCount(), 2);

    // Five more conditions are met at once, and with `RODED_BROKEN10` that makes the six
    // announcements.
    run.feverEvents = 5;
    run.endlessPaidTributes = 3;
    run.overpaidTriple = run.lastRagePaid = run.merchantSoldOut = true;
    RodedAchievements::ObserveRun(run);
    EXPECT_EQ(announced.size(), 6);
    // `Earn` returns false for an achievement already held as well as for an unknown ID.
    EXPECT_FALSE(RodedAchievements::Earn("RODED_BROKEN10", true));
    EXPECT_FALSE(RodedAchievements::Earn("UNHEARD_OF", true));
}

TEST_F(Progress, ItemsAreFoundInTheRunAndOnTheMerchantsTable) {
    RodedCampaign run;
    // An item counts whether it sits in a slot ("nail"), has uses left ("ward") or was used up
    // ("oblivion"). An ID without a definition is passed over.
    run.relics[0] = {"nail", 1};
    run.relics[1] = {"unheard-of", 1};
    run.AddUses("ward", 1);
    run.oblivionUsed = 1;
    run.merchantOffers.resize(3);
    // Of the three offers only "chalk" is recorded: "sword" is not taken for a relic, and "powder"
    // is already sold.
    run.merchantOffers[0].id = "sword";
    run.merchantOffers[1].id = "chalk";
    run.merchantOffers[2].id = "powder";
    run.merchantOffers[2].sold = true;
    RodedCodex::ObserveRelics(run);
    RodedCodex::ObserveMerchant(run);
    EXPECT_THAT(RodedCodex::Discoveries().relics, ElementsAre("nail", "ward", "oblivion", "chalk"));
}

TEST_F(Progress, AChangeDuringOrAfterAFailedBackgroundWriteIsStillSaved) {
    RodedCodex::DiscoverRelic("nail");
    RodedCodex::SaveDiscoveryDeferred();
    // The second relic arrives after the background write was started, so completing that write
    // must not make the codex count as saved.
    RodedCodex::DiscoverRelic("seal");
    RodedSaveStore::FlushDeferred();
    {
        const Testing::FailingFiles files;
        RodedCodex::SaveDiscoveryDeferred();
        EXPECT_FALSE(RodedSaveStore::FlushDeferred());
    }
    EXPECT_TRUE(RodedCodex::Flush());
    // Reloading drops what is in memory, so both relics must have reached the file.
    RodedCodex::Reload();
    EXPECT_THAT(RodedCodex::Discoveries().relics, ElementsAre("nail", "seal"));
}

TEST_F(Progress, NothingLeaksIntoAnotherAccount) {
    // The owner is well formed but is not the hash of "second", so that account gets a folder of
    // its own instead of this one.
    folder.Write("Save/.taptap-owner", std::string(64, 'a'));
    RodedAchievements::Earn(RodedAchievements::kClear, false);
    RodedCodex::DiscoverRelic("nail");

    std::string error;
    ASSERT_TRUE(RodedTapTapSaveProfile::TryBind("second", error));
    // `Flush` succeeds with nothing to write: the relic was found under the earlier root and must
    // not follow to the new one. `PathOf` asks for the current root, so it now points into the
    // second account's folder.
    EXPECT_TRUE(RodedCodex::Flush());
    EXPECT_FALSE(Files::Exists(PathOf("codex")));
    EXPECT_FALSE(RodedAchievements::Has(RodedAchievements::kClear));
}

TEST_F(Progress, EveryAchievementIsDescribedAndUnlocksItsRelic) {
    const auto achievements = RodedAchievements::Definitions();
    EXPECT_EQ(achievements.size(), 19);
    for (const RodedAchievementDefinition& achievement : achievements) {
        SCOPED_TRACE(achievement.id);
        EXPECT_NE(RodedLocalization::T("achievement." + achievement.id + ".description", ""), "");
        const RodedItemDefinition* relic = RodedEconomy::Item(achievement.relic);
        ASSERT_TRUE(relic);
        EXPECT_EQ(relic->unlock, achievement.id);
        // This must be checked before `Earn`. It also fails if an achievement handled earlier has
        // already unlocked the same relic.
        EXPECT_FALSE(RodedCodex::RelicUnlocked(*relic) || RodedCodex::KnownRelic(*relic));
        RodedAchievements::Earn(achievement.id, false);
    }
    // With every achievement earned no item may stay locked, so none can name an unlock that does
    // not exist. Items without an unlock are available from the start, but are not known until
    // they are found.
    for (const RodedItemDefinition& item : RodedEconomy::Data().items) {
        EXPECT_TRUE(RodedCodex::RelicUnlocked(item)) << item.id;
        EXPECT_EQ(RodedCodex::KnownRelic(item), !item.unlock.empty()) << item.id;
    }
}

}  // namespace
}  // namespace Quorvane
