/*
 * Checks which saved runs the validation accepts and what a saved sword brings back when applied.
 * The first test walks a table: a row changes one thing in a fresh run of two swords and states
 * the verdict expected after it. The other two capture a SwordState, change the sword or the
 * clock, then apply the capture, so they show where a restore departs from a plain copy: spent
 * protection stays spent, and a fever's end is moved to the new clock.
 */
#include "model/save/saved_run.h"

#include "engine/core/time.h"
#include "model/save/save_validation.h"
#include "model/save_fixture.h"

namespace Quorvane {
namespace {

using Place = SwordState::Place;
using SavedRun = SaveFixture;

// The lambdas in the table capture nothing, so they convert to the plain function pointer kept
// here, and a row can also name a function such as OpenStarterChoice.
struct Change {
    const char* what;
    bool valid;
    void (*apply)(RodedSavedRun& run);
};

// Makes a run that waits for its starter relic: no swords yet, checkpoint 1, offers laid out. The
// two invalid starter rows call this first and then spoil one thing, so their verdict comes from
// that thing alone.
void OpenStarterChoice(RodedSavedRun& run) {
    run.swords.clear();
    run.openingCheckpoint = 1;
    run.campaign->BeginRound();
    run.campaign->OpenStarterRelics();
}

// clang-format off
const Change kChanges[] = {
    {"an empty slot", true, [](RodedSavedRun& run) { run = {}; }},
    {"an empty slot of no schema", false, [](RodedSavedRun& run) { run = {}, run.schema = 0; }},
    {"no campaign", false, [](RodedSavedRun& run) { run.campaign.reset(); }},
    {"day 0", false, [](RodedSavedRun& run) { run.campaign->round = 0; }},
    {"a run saved before runs had a pass id", true, [](RodedSavedRun& run) { run.campaign->adPassRunId.clear(); }},
    {"the longest pass id", true, [](RodedSavedRun& run) { run.campaign->adPassRunId.assign(45, 'f'); }},
    {"a pass id too long to name a document", false,
     [](RodedSavedRun& run) { run.campaign->adPassRunId.assign(46, 'f'); }},
    {"a pass id with a dot", false, [](RodedSavedRun& run) { run.campaign->adPassRunId = "a.b"; }},
    {"a pass id that leaves the folder", false, [](RodedSavedRun& run) { run.campaign->adPassRunId = "../evil"; }},
    {"seven relic slots", false, [](RodedSavedRun& run) { run.campaign->relics.pop_back(); }},
    {"four ticket counts", false, [](RodedSavedRun& run) { run.campaign->ossuaryTickets.pop_back(); }},
    {"a gift never offered", false, [](RodedSavedRun& run) { run.campaign->tapRewindGiftClaimed = true; }},
    {"a rescue before the bell", false, [](RodedSavedRun& run) { run.awaitingRescuedNextDay = true; }},
    {"the starter choice", true, OpenStarterChoice},
    {"a starter choice outside the opening", false,
     [](RodedSavedRun& run) { OpenStarterChoice(run), run.openingCheckpoint = 0; }},
    {"one starter offered twice", false,
     [](RodedSavedRun& run) { OpenStarterChoice(run), run.campaign->offers[2] = run.campaign->offers[0]; }},
    {"an infinity in the campaign", false, [](RodedSavedRun& run) { run.campaign->offers[2].price = INFINITY; }},
    {"a NaN in a sword's effects", false, [](RodedSavedRun& run) { run.swords[1].effects.peak = NAN; }},
    {"an endless text", false, [](RodedSavedRun& run) { run.swords[0].effects.sharedUndo.resize(4097, 'x'); }},
    {"the most swords", true, [](RodedSavedRun& run) { run.swords.resize(4096, run.swords[0]); }},
    {"too many swords", false, [](RodedSavedRun& run) { run.swords.resize(4097, run.swords[0]); }},
    {"the last rack slot", true, [](RodedSavedRun& run) { run.swords[0].rack = 1024; }},
    {"beyond the rack", false, [](RodedSavedRun& run) { run.swords[0].rack = 1025; }},
    {"before the rack", false, [](RodedSavedRun& run) { run.swords[0].rack = -2; }},
    {"a shared tribute place", false, [](RodedSavedRun& run) { run.swords[0].tribute = run.swords[1].tribute = 3; }},
    {"held and on the anvil", true,
     [](RodedSavedRun& run) { run.swords[0].place = Place::Held, run.swords[1].place = Place::Anvil; }},
    {"two held", false, [](RodedSavedRun& run) { run.swords[0].place = run.swords[1].place = Place::Held; }},
    {"an unknown element", false, [](RodedSavedRun& run) { run.swords[0].element = static_cast<RodedElement>(6); }},
    {"no rotation", false, [](RodedSavedRun& run) { run.swords[0].rotation = Quaternion::Zero(); }},
    {"the placeholder for no memory", true, [](RodedSavedRun& run) { run.memory.emplace(); }},
    {"a memory", true, [](RodedSavedRun& run) { run.memory = {.swordIndex = 1, .before = run.swords[1]}; }},
    {"a memory of no sword", false, [](RodedSavedRun& run) { run.memory = {.swordIndex = 2, .before = run.swords[1]}; }},
    {"a generator of one word", true, [](RodedSavedRun& run) { run.random = {.s3 = 1}; }},
    {"a generator of all zeros", false, [](RodedSavedRun& run) { run.random = {}; }},
};
// clang-format on

TEST_F(SavedRun, IsValidOnlyWhenTheRoomCouldRestoreIt) {
    for (const Change& change : kChanges) {
        // Built anew for each row, because rows clear lists or drop the campaign. Two swords are
        // the least that the rows need: some use swords[1], and the memory rows take index 1 as
        // the last sword and index 2 as the first beyond it.
        RodedSavedRun run = RunWithSwords(2);
        change.apply(run);
        // Limits are tested on both sides: a pass id of 45 characters passes and 46 fails, 4096
        // swords pass and 4097 fail, rack slot 1024 passes and 1025 fails.
        EXPECT_EQ(RodedSaveValidation::ValidRun(run), change.valid) << change.what;
    }
}

TEST_F(SavedRun, ApplyingASwordGivesBackNoProtectionThatWasSpent) {
    SwordState sword;
    // Pending at the capture but used by the time of Apply. Copying the flag back would hand out
    // the same rewind twice, so it must end up false.
    sword.noviceRewindPending = true;
    const RodedSavedSword before = RodedSavedSword::Capture(sword);

    sword.grade = 2;
    // Spent after the capture, so the capture knows nothing of it. Apply must keep these marks
    // from the live sword while it takes the grade back to 0.
    sword.noviceRewindUsed = sword.noviceReachedFive = sword.adReforgeUsed = true;
    sword.effects.procs.emplace_back();
    before.Apply(sword);
    EXPECT_EQ(sword.grade, 0);
    EXPECT_TRUE(sword.noviceRewindUsed && sword.noviceReachedFive && sword.adReforgeOffered);
    EXPECT_FALSE(sword.noviceRewindPending);
    EXPECT_TRUE(sword.effects.procs.empty());
}

TEST_F(SavedRun, AFeverIsSavedAsTheTimeItHasLeft) {
    for (const auto& [endsIn, restoredEnd] : {std::pair{3.0f, 3.0f}, {-0.125f, 0.0f}}) {
        // Moves the clock off its start, so that an end time and the time left are different
        // numbers: 3 seconds left end at 3.25 here.
        Time::Advance(0.25);
        SwordState sword;
        sword.effects.feverUntil = Time::Now() + endsIn;
        const RodedSavedSword saved = RodedSavedSword::Capture(sword);
        // Stands for a restart between save and load. The fever that ended 0.125 s ago has its end
        // at 0.125, which on the restarted clock would lie ahead again; the time left must
        // therefore stop at 0 and not be saved as an end time.
        Time::Reset();
        saved.Apply(sword);
        EXPECT_FLOAT_EQ(sword.effects.feverUntil, restoredEnd);
    }
}

}  // namespace
}  // namespace Quorvane
