/*
 * Checks the store of the ad pass, which keeps an unlocked pass for the whole account and one free
 * reroll for each run in separate documents. The tests plant files, block writes or move the save
 * folder, then look at what the store reports and what is left on disk. Nothing may count as
 * unlocked or used unless its document could be written.
 */
#include "model/save/ad_pass_store.h"

#include "model/save_fixture.h"

namespace Quorvane {
namespace {

using testing::StartsWith;
using AdPass = SaveFixture;

constexpr const char* kUnlocked = R"({"schema": 1, "unlocked": true})";

TEST_F(AdPass, IsTheAccountsAndGivesEachRunOneReroll) {
    // Different slots and runs of one account: the pass must be common to both stores, while the
    // reroll is counted for each run.
    RodedAdPassStore first(1, "first");
    RodedAdPassStore second(2, "second");
    EXPECT_TRUE(first.Ready());
    EXPECT_FALSE(first.TryConsumeFreeReroll());
    // Neither building the stores nor a refused reroll writes anything.
    EXPECT_FALSE(Files::Exists(RodedSaveStore::Root()));

    ASSERT_TRUE(first.TryUnlock());
    EXPECT_TRUE(second.HasPass());
    EXPECT_TRUE(first.TryConsumeFreeReroll());
    EXPECT_FALSE(first.TryConsumeFreeReroll());
    // A new store for the same run learns from the disk that the reroll is gone.
    EXPECT_FALSE(RodedAdPassStore(1, "first").FreeRerollAvailable());
    EXPECT_TRUE(second.FreeRerollAvailable());

    // Moves the saves away under a living store, which must then report the switch and not go on
    // granting the pass it knew.
    RodedSaveStore::TestRoot = folder.Path() + "/Elsewhere";
    EXPECT_FALSE(second.HasPass());
    EXPECT_THAT(second.LastError(), StartsWith("存档已切换"));
    // The root is static and would otherwise lead later tests to the wrong folder.
    RodedSaveStore::TestRoot.clear();
}

TEST_F(AdPass, GivesNothingThatItCouldNotSave) {
    RodedAdPassStore store(1, "run");
    // A folder in the way of the temporary file makes a write fail and leaves reading alone.
    folder.Write("Save/adpass_account.json.tmp/file", "");
    EXPECT_FALSE(store.TryUnlock());
    EXPECT_FALSE(store.HasPass());
    EXPECT_THAT(store.LastError(), StartsWith("通行证保存失败"));

    // Moves the obstacle from the account's temporary file to that of this run's reroll record.
    // The unlock can now succeed, and the reroll becomes the write that fails.
    Files::Move(PathOf("adpass_account") + ".tmp", PathOf("adpass_refresh_run_run") + ".tmp");
    ASSERT_TRUE(store.TryUnlock());
    EXPECT_FALSE(store.TryConsumeFreeReroll());
    EXPECT_THAT(store.LastError(), StartsWith("免费刷新记录保存失败"));
    // The failed write does not use up the reroll.
    EXPECT_TRUE(store.FreeRerollAvailable());
}

TEST_F(AdPass, TakesOverTheOldPassOfAnySlot) {
    Plant("adpass_slot_2", R"({"schema": 1, "slot": 2, "unlocked": true})");
    Plant("adpass_refresh_used_slot_2", R"({"schema": 1, "slot": 2, "consumed": true})");
    // Slot 1 profits from the pass that was stored for slot 2, and its own reroll is unused.
    EXPECT_TRUE(RodedAdPassStore(1).FreeRerollAvailable());
    EXPECT_TRUE(Files::Exists(PathOf("adpass_account")));
    EXPECT_TRUE(RodedAdPassStore(2).HasPass());
    // The old note of a used reroll counts for slot 2 without a run ID, but not for a run with a
    // new one.
    EXPECT_FALSE(RodedAdPassStore(2).FreeRerollAvailable());
    EXPECT_TRUE(RodedAdPassStore(2, "a-new-run").FreeRerollAvailable());
}

TEST_F(AdPass, LeavesDocumentsThatItCannotMakeSenseOf) {
    const struct {
        // Says whether a good pass is planted first. The reroll records are put to the test with
        // the pass in place.
        bool unlocked;
        const char* name;
        const char* payload;
        const char* error;
    } cases[] = {
        {false, "adpass_account", R"({"schema": 2})", "通行证记录暂时不可用"},
        {false, "adpass_account", "[]", "通行证记录暂时不可用"},
        {false, "adpass_slot_3", R"({"schema": 1, "slot": 3, "freeRerollConsumed": true})", "旧通行证记录暂时不可用"},
        {true, "adpass_refresh_run_legacy_slot_1", R"({"schema": 2, "slot": 1, "runId": "other", "consumed": true})",
         "本局免费刷新记录暂时不可用"},
        {true, "adpass_refresh_used_slot_1", R"({"schema": 1, "slot": 1})", "旧免费刷新记录暂时不可用"},
    };
    for (const auto& [unlocked, name, payload, error] : cases) {
        // A fresh folder for each case, so that one bad document cannot affect the next.
        const Testing::TemporaryFolder device;
        Profile::Current().dataFolder = device.Path();
        if (unlocked) {
            Plant("adpass_account", kUnlocked);
        }
        Plant(name, payload);
        RodedAdPassStore store(1);
        EXPECT_FALSE(store.Ready() || store.TryUnlock()) << payload;
        EXPECT_THAT(store.LastError(), StartsWith(error));
        // The document must come out as it went in, since overwriting it would lose what the store
        // failed to understand.
        EXPECT_EQ(RodedSaveStore::ReadPayload(PathOf(name)), payload);
    }
}

TEST_F(AdPass, RefusesAnUnknownSlotOrAnUnfitRunId) {
    EXPECT_THROW(RodedAdPassStore(4), std::out_of_range);
    EXPECT_THROW(RodedAdPassStore(1, ""), std::invalid_argument);
    // The run ID becomes part of a file name, so one with a path in it must not be accepted.
    EXPECT_THROW(RodedAdPassStore(1, "../run"), std::invalid_argument);
}

}  // namespace
}  // namespace Quorvane
