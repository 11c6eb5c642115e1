/*
 * Plays a run, restarts the program and compares what comes back with what was there. A test
 * reaches its starting point either by play or through ContinueFromEditedSave, whose callback
 * changes the saved run before it is resumed, so that states play would hardly produce can be
 * tried. The fixture adds what the tests share: a typed view of the room, whose saver gives
 * captures and their count, a run with a chosen number of swords, and a restart that goes straight
 * on into play.
 */
#include "engine/core/io/files.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "harness/gui_probe.h"
#include "harness/room_fixture.h"
#include "localization/localization.h"
#include "model/rules/economy.h"
#include "model/save/envelope.h"
#include "model/save/save_store.h"
#include "room/room.h"
#include "workshop/first_person.h"
#include "workshop/weapon_rack_slot.h"

namespace Testing {
namespace {

using namespace Quorvane;
using Place = OrnakSword::Place;

class RestoreTest : public RoomTest {
protected:
    // The cast is unchecked, so it holds only while the fixture's room really is an
    // OrnakRodedRoom.
    OrnakRodedRoom& Inside() const { return static_cast<OrnakRodedRoom&>(Room()); }

    /// Goes on with this many swords on the floor, on a day without the first one's mercies.
    void ContinueWithSwords(int count, int rewindCharges = 0) {
        DropRelics();
        ContinueFromEditedSave(harness, [&](RodedSavedRun& saved) {
            saved.campaign->round = 2;
            saved.campaign->rewindCharges = rewindCharges;
            // Entries added here are copies of the first sword, serial included, and the loop then
            // gives each a landing slot of its own. The save must hold at least one sword, or
            // front() has nothing to copy.
            saved.swords.resize(count, saved.swords.front());
            for (int i = 0; i < count; ++i) {
                saved.swords[i].supplyLandingSlot = i;
            }
        });
    }

    // Tests that must look at the title, or change a file while it stands, call Restart and
    // WaitForTitle themselves instead.
    void Relaunch() {
        harness.Restart();
        player.StartGame();
    }
};

TEST_F(RestoreTest, EverySwordTheViewAndTheNextTicketComeBack) {
    ContinueWithSwords(8);
    // Newest first, so that the order of offering is not the order of the save, and more than there are rests.
    for (int offered = 0; offered < 5; ++offered) {
        // The list is fetched anew each time, so that the search sees what the last offering
        // changed. Its result is dereferenced unchecked, so a parked sword must be left in every
        // round.
        const auto swords = Room().Swords();
        player.PickUp(**std::find_if(swords.rbegin(), swords.rend(), [](auto sword) { return sword->parkedSupply; }));
        player.Use(Station::Window);
    }
    // The swords that were not offered now go through the rack, the anvil and the hand, so that
    // the comparison covers more places than the window.
    player.PickUpAny();
    player.UseRack(2);
    player.BringToAnvil();
    Strike(RodedOutcome::GreatSuccess);
    player.LeaveAnvil(false);
    player.PickUpAny();
    harness.Run(1);
    // Taken from the live room, which the restart ends. The restored room is captured by the same
    // call, so both sides have the same shape.
    const RodedSavedRun before = Inside().saver.CaptureRun();

    Relaunch();
    const RodedSavedRun after = Inside().saver.CaptureRun();
    EXPECT_EQ(after.delivered, 1600);
    // With the same random state, the next draws come out as they would have without the restart.
    EXPECT_EQ(after.random, before.random);
    EXPECT_LT(Distance(after.playerEye, before.playerEye), 0.01f);
    EXPECT_LT(Angle(after.playerRotation, before.playerRotation), 0.1f);
    ASSERT_EQ(after.swords.size(), 8u);
    for (std::size_t i = 0; i < after.swords.size(); ++i) {
        const RodedSavedSword &now = after.swords[i], &then = before.swords[i];
        // Identity, place and value must match exactly; only the pose is allowed a small
        // tolerance.
        EXPECT_EQ(std::tie(now.serial, now.place, now.value, now.rack, now.tribute),
                  std::tie(then.serial, then.place, then.value, then.rack, then.tribute));
        EXPECT_LT(Distance(now.position, then.position), 0.01f) << i;
        EXPECT_LT(Angle(now.rotation, then.rotation), 0.1f) << i;
    }
}

// The title draws the saved swords once out of sight, so that their forms are ready for the first picture of play; none
// of those stand-ins may stay, nor join the room's swords.
TEST_F(RestoreTest, TheSwordsRehearsedForTheTitleAreGoneByTheTimeItShows) {
    ContinueWithSwords(3);
    harness.Restart();
    player.WaitForTitle();
    const auto rehearsed = [] {
        return std::ranges::count_if(FindComponents<OrnakSword>(Search::IncludeInactive), [](const OrnakSword* sword) {
            return sword->Owner().Name() == "Saved sword rehearsal";
        });
    };
    EXPECT_EQ(rehearsed(), 0);
    EXPECT_EQ(FindComponents<OrnakSword>(Search::IncludeInactive).size(), Room().Swords().size());

    player.StrikeTitle();
    player.WaitUntilFree();
    EXPECT_EQ(Room().Swords().size(), 3u);
    EXPECT_EQ(rehearsed(), 0);
}

// The run goes on from an earlier moment than the one the player left, and they are told so, once.
TEST_F(RestoreTest, AResumeFromThePreviousCopySaysSo) {
    problemsExpected = true;
    const std::string notice = RodedLocalization::T("save.restored_previous");
    Room().RefreshDisplays();
    harness.Run(1);
    Relaunch();
    EXPECT_NE(Room().Notice(), notice);

    Room().RefreshDisplays();
    harness.Run(1);
    const std::string_view wallet = "\"wallet\":";
    harness.Restart();
    player.WaitForTitle();
    const std::string path = RodedSaveStore::DocumentPath(RodedSaveStore::Root(), "run");
    // The text breaks off inside a key, so it cannot be parsed. The sound document becomes the
    // .previous copy, which the next line confirms before the resume depends on it. All this
    // happens while the title stands, so the run has to be read after the title is struck.
    Files::ReplaceWithBackup(path, "{\"version\": 1, \"payl");
    ASSERT_NE(RodedSaveStore::ReadPayload(path + ".previous").find(wallet), std::string::npos);
    player.StrikeTitle();
    player.WaitUntilFree();
    EXPECT_EQ(Room().Notice(), notice);
    EXPECT_TRUE(FindText(notice));

    // Once the run has been written again, its own file is sound and the next resume is an ordinary one.
    Room().RefreshDisplays();
    harness.Run(1);
    Relaunch();
    EXPECT_NE(Room().Notice(), notice);
}

TEST_F(RestoreTest, SwordsThatASavePutsOutOfReachAreBroughtBack) {
    ContinueFromEditedSave(harness, [](RodedSavedRun& saved) {
        const std::array<Vector3, 3> places{{{40, 1, 0}, {-2.5f, 0.05f, -0.5f}, {0, 1, 0}}};
        for (std::size_t i = 0; i < places.size(); ++i) {
            saved.swords[i].parkedSupply = false;
            saved.swords[i].position = places[i];
            // With one serial for all three, one sword may keep the 7 and the other two must be
            // numbered anew, which gives the set 1, 2 and 7.
            saved.swords[i].serial = 7;
        }
        saved.swords[2].place = Place::Rack;
        saved.playerEye = {0, -30, 0};
    });
    harness.Run(3);
    std::set<int> serials;
    for (int slot = 0; slot < 3; ++slot) {
        serials.insert(player.PickUpAny().serial);
        player.UseRack(slot);
    }
    EXPECT_THAT(serials, testing::ElementsAre(1, 2, 7));
}

TEST_F(RestoreTest, ARewindUndoesABreakAcrossARestartAndSurvivesQuittingHalfWay) {
    ContinueWithSwords(3, 1);
    player.BringToAnvil();
    Strike(RodedOutcome::GreatSuccess);
    Strike(RodedOutcome::Success);
    const double value = Room().OnAnvil()->value;
    ASSERT_TRUE(Strike(RodedOutcome::Destruction).destroyed);
    player.LeaveAnvil(true);
    EXPECT_TRUE(Room().player->Working());

    harness.Press(Key::R);
    // The restart falls in the middle of the rewind. The charge must still be there afterwards, so
    // it may not be saved as spent before the rewind is complete.
    ASSERT_TRUE(Room().Busy());
    Relaunch();
    EXPECT_EQ(Campaign().rewindCharges, 1);

    harness.Press(Key::R);
    player.WaitUntilFree();
    ASSERT_TRUE(Room().OnAnvil());
    EXPECT_EQ(Room().OnAnvil()->value, value);
    EXPECT_EQ(Campaign().rewindCharges, 0);
    EXPECT_EQ(Campaign().brokenSwords, 0);
    EXPECT_EQ(Inside().tribute.ordersLeft, 3);
    // Right after a rewind, even a blow rigged to destroy the sword comes out as a Hold.
    EXPECT_EQ(Strike(RodedOutcome::Destruction).outcome, RodedOutcome::Hold);
}

TEST_F(RestoreTest, LeavingWhileSwordsArriveSavesThemAll) {
    player.Approach(Station::Bell);
    player.Interact();
    // Only four swords are in the room when the restart comes, yet six must return, so the save
    // has to include those still on their way.
    player.WaitUntil([&] { return Room().Swords().size() == 4; }, "the second day's first sword");
    Relaunch();
    EXPECT_EQ(Campaign().round, 2);
    EXPECT_EQ(Room().Swords().size(), 6u);
}

// A checksum proves nothing about a file edited by hand, and a sword above the cap could never be saved again.
TEST_F(RestoreTest, AnEditedSupplyGradeGivesASwordAtMostAtTheCapAndTheDayIsSaved) {
    ContinueFromEditedSave(harness, [](RodedSavedRun& saved) { saved.campaign->nextSupplyGrade = 5000; });
    player.EndDay();
    ASSERT_EQ(Campaign().round, 2);
    const int cap = RodedEconomy::GradeCap(*Room().enhancementBalance);
    // Equality shows that the grade was cut down to the cap, not thrown away.
    EXPECT_EQ(std::ranges::max(Room().Swords(), {}, [](auto sword) { return sword->grade; })->grade, cap);
    EXPECT_TRUE(Inside().saver.SaveRunNow());
    EXPECT_EQ(SavedRun().value().campaign->round, 2);
}

TEST_F(RestoreTest, AStillRoomIsSavedEveryFifteenSecondsAndAChangedOneWithinTwo) {
    harness.Run(3);
    const RunSaver& saver = Inside().saver;
    const int before = saver.RunCaptureCount();
    // Thirty-three seconds hold two periods of fifteen but not a third. The next timed capture is
    // then still well over two seconds off, so the one counted below must come from the mouse.
    harness.Run(33);
    EXPECT_EQ(saver.RunCaptureCount(), before + 2);
    harness.MoveMouseBy({10, 0});
    harness.Run(2.1);
    EXPECT_EQ(saver.RunCaptureCount(), before + 3);
}

}  // namespace
}  // namespace Testing
