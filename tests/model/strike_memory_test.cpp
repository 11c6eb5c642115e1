/*
 * Checks that a memory taken before a blow can undo it in both the sword and the run, directly or
 * after a trip through the save format. The fixture's `sword` and `run` are the shared state: a
 * test remembers them, strikes, which changes them in place, and then restores into the same two
 * objects. Comparisons are made on JSON text. The last tests feed hand-written undo text to the
 * import, to part old memories, which still work, from damaged ones, which are dropped.
 */
#include "model/run/strike_memory.h"

#include "engine/core/data/record.h"
#include "engine/core/time.h"
#include "model/rules/fever.h"
#include "model/rules/owned_relics.h"
#include "model/rules/protection.h"
#include "rules_fixture.h"

namespace Quorvane {
namespace {

/// The names of the run's fields that differ between the two.
std::vector<std::string> ChangedFields(const CampaignState& before, const CampaignState& after) {
    // Comparing as text lets one lambda serve fields of different types, and they need no equality
    // operator of their own.
    const auto json = [](const auto& value) {
        JsonWriter writer;
        WriteJson(writer, value);
        return writer.Take();
    };
    std::vector<std::string> changed;
    // Sees just the fields that ListFields visits; a field left out there could change without
    // being reported here.
    CampaignState::ListFields([&](const char* name, auto member) {
        if (json(before.*member) != json(after.*member)) {
            changed.emplace_back(name);
        }
    });
    return changed;
}

class StrikeMemoryTest : public RulesFixture {
protected:
    // The clock is shared by all tests of the program. Resetting it in the destructor also covers
    // a test that stops early at a failed assertion.
    ~StrikeMemoryTest() override { Time::Reset(); }

    // Reads the fixture as it is now, so call it before the blow that is to be undone.
    RodedStrikeMemory Remember() const { return {RodedSavedSword::Capture(sword), run}; }

    /// As the room keeps it over a save and a load.
    std::optional<RodedStrikeMemory> Reloaded(const RodedStrikeMemory& live) const {
        // Runs after the blow in the relic test, so the export has to yield the sword as it was
        // remembered, not as it is now. The 0 is the sword's index.
        const RodedSavedMemory saved{0, live.ExportBefore(&sword), live.Insured(), live.Grudge()};
        return RodedStrikeMemory::Import(FromJson<RodedSavedMemory>(ToJson(saved)));
    }

    // Puts the undo text in place without going through ExportBefore, so a test can pass text that
    // the current export would not write.
    std::optional<RodedStrikeMemory> ImportWith(std::string sharedUndo) const {
        RodedSavedMemory saved{.before = RodedSavedSword::Capture(sword)};
        saved.before.effects.sharedUndo = std::move(sharedUndo);
        return RodedStrikeMemory::Import(saved);
    }
};

TEST_F(StrikeMemoryTest, ASavedMemoryUndoesAllThatABreakDid) {
    Restart("sieve holy tooth grudge ossuary funeralledger shard");
    Strike("GGGG");
    RodedNoviceProtection::ObserveGrade(sword);
    // Taken as text before the blow, since Strike("X") changes both objects in place.
    const std::string runBefore = ToJson(run);
    const std::string effectsBefore = ToJson(sword.effects);
    const RodedStrikeMemory live = Remember();
    Strike("X");
    const auto memory = RodedStrikeMemory::Import({0, live.ExportBefore(&sword), live.Insured(), live.Grudge()});
    ASSERT_TRUE(memory);

    // A break with sieve pays 500, and undoing the break has to take that back. One coin short,
    // the memory must refuse.
    run.wallet = 499;
    EXPECT_FALSE(memory->CanRestore(run));
    // The refusal has to come before anything is changed: the next Restore works on the same sword
    // and run and must still reach the exact earlier state.
    EXPECT_THROW(memory->Restore(sword, run, 0), std::logic_error);
    run.wallet = 500;
    memory->Restore(sword, run, 0);
    EXPECT_EQ(ToJson(run), runBefore);
    EXPECT_EQ(ToJson(sword.effects), effectsBefore);
    EXPECT_FALSE(sword.broken);

    // A rewound sword is protected from one destruction. The first call turns it into a hold and
    // uses the protection up, so the second destruction stands.
    EXPECT_EQ(RodedRewindProtection::ResolveAndConsume(sword, RodedOutcome::Destruction), RodedOutcome::Hold);
    EXPECT_EQ(RodedRewindProtection::ResolveAndConsume(sword, RodedOutcome::Destruction), RodedOutcome::Destruction);
}

// Whatever a relic's rule changes in the run on a blow, a rewind must put back, also after a reload.
TEST_F(StrikeMemoryTest, ARewindPutsBackAllThatABlowChangedWithAnyRelic) {
    // Blows of every outcome, in and out of fever, with breaks at high and low grades and a sword that inherits.
    constexpr std::string_view kBlows = "SGGGDHsgdhX|SGX|SD";
    for (const std::string_view relic : kRelicIds) {
        Restart(relic);
        for (const char blow : kBlows) {
            const RodedCampaign runBefore = run;
            const SwordState swordBefore = sword;
            // '|' passes to the next sword and is no blow, so there is nothing to remember or
            // undo; it is just played once below.
            if (blow != '|') {
                const RodedStrikeMemory live = Remember();
                Strike(std::string(1, blow));
                Reloaded(live).value().Restore(sword, run, Time::Now());
                EXPECT_THAT(ChangedFields(runBefore, run), testing::IsEmpty()) << relic << ", blow " << blow;
                EXPECT_EQ(ToJson(sword.effects), ToJson(swordBefore.effects)) << relic << ", blow " << blow;
            }
            // Goes back by full copies and plays the blow again, so that the next blow starts from
            // the true course of the run and not from a rewound sword, which may differ in its
            // protection.
            run = runBefore;
            sword = swordBefore;
            Strike(std::string(1, blow));
        }
    }
}

TEST_F(StrikeMemoryTest, ARewindGivesBackNeitherProtectionNorFeverTime) {
    Strike("GG");
    sword.effects.feverUntil = Time::Now() + 5;
    const RodedStrikeMemory memory = Remember();
    Strike("s");
    // Twelve steps of 0.25 s are 3 s, so 2 of the fever's 5 s are left. Restoring the remembered
    // time in full would give 5.
    for (int frame = 0; frame < 12; ++frame) {
        Time::Advance(0.25);
    }
    memory.Restore(sword, run, Time::Now());
    EXPECT_EQ(sword.grade, 4);
    // The undone blow took the sword from 4 to 5. The grade goes back, but having reached five
    // does not.
    EXPECT_TRUE(sword.noviceReachedFive);
    EXPECT_NEAR(sword.effects.feverUntil - Time::Now(), 2, 1e-3);
}

TEST_F(StrikeMemoryTest, AnOldMemoryRestoresOnlyWhatItKnew) {
    run.breakGoldEarned = 500;
    run.inheritanceChargeGrant = 3;
    // The text names brokenSwords, which is set to 7, but not breakGoldEarned, which keeps the
    // run's 500. The grant ends at 0, neither the run's 3 nor the text's 4.
    ImportWith(R"({"revision":2,"brokenSwords":7,"inheritanceChargeGrant":4})").value().Restore(sword, run, 0);
    EXPECT_EQ(run.brokenSwords, 7);
    EXPECT_EQ(run.breakGoldEarned, 500);
    EXPECT_EQ(run.inheritanceChargeGrant, 0);
    EXPECT_TRUE(ImportWith(""));
}

TEST_F(StrikeMemoryTest, ADamagedMemoryIsDropped) {
    // Fields may be absent, as in the old memory above, but not wrong: cut-off JSON, a list at the
    // root, too few tickets, a grant of 11, negative gold and a number that is not finite each
    // make the import return nothing rather than throw.
    for (const char* text : {"{", "[]", R"({"ossuaryTickets":[1]})", R"({"inheritanceChargeGrant":11})",
                             R"({"breakGoldEarned":-1})", R"({"inheritFlat":"NaN"})"}) {
        EXPECT_FALSE(ImportWith(text)) << text;
    }
}

}  // namespace
}  // namespace Quorvane
