/*
 * Plays the anvil from the keyboard and checks what blows, consumables and a twin leave behind,
 * then how a reward offer behaves while the disk refuses the save. Outcomes are not left to luck:
 * the shared random generator is moved to a state that gives the wanted result just before the
 * blow, so nothing may draw from it in between. The tests drop the relics at the start, and one
 * then sets the relic it needs. In the full-disk tests the end of a `FullDisk` scope is what lets
 * the waiting save through.
 */
#include "engine/core/random.h"
#include "harness/gui_probe.h"
#include "harness/room_fixture.h"
#include "interface/menu/language_menu.h"
#include "localization/localization.h"
#include "model/rules/draw.h"
#include "model/rules/economy.h"
#include "model/run/consumable_rules.h"
#include "sound/audio.h"
#include "support/failing_files.h"
#include "workshop/play_gates.h"

namespace Testing {
namespace {

using namespace Quorvane;
using RodedLocalization::T;
using AnvilTest = RoomTest;

// Winds the generator on to a success whose following draw is low enough for the seal.
void RigTwin(Workshop& room) {
    // A failed try moves the generator on by one draw. Without that step the restored state would
    // be tried again and again, and the loop would not end.
    for (;; Random::Shared().Bits()) {
        RigNextBlow(room, RodedOutcome::Success);
        const auto before = Random::Shared().State();
        // The draws must come in the order in which the blow makes them: first its ticket, then
        // the one that decides the twin. A second draw of 0.004 passes, 0.01 does not. Restoring
        // the state afterwards means that the look ahead uses up nothing.
        Random::Shared().Integer(0, kTicketCount);
        const bool twinned = SharedDraw() < 0.01;
        Random::Shared().SetState(before);
        if (twinned) {
            return;
        }
    }
}

TEST_F(AnvilTest, AConsumableIsChosenByKeyAndUsedOnceAndEndsTheChanceToRewind) {
    DropRelics();
    // Two of each, so that one use leaves 1 and a refused use leaves 2.
    for (const char* id : {"ward", "rewind", "chalk"}) {
        Campaign().AddUses(id, 2);
    }
    const OrnakSword& sword = player.BringToAnvil();
    Strike(RodedOutcome::Success);

    harness.Press(Key::Digit3);
    harness.Press(Key::Q);
    EXPECT_TRUE(sword.effects.chalkArmed);
    // The chalk is already armed, so this second use is refused with a notice and costs nothing: 2
    // - 1 = 1 is left.
    harness.Press(Key::Q);
    EXPECT_NE(Room().Notice(), "");
    EXPECT_EQ(Campaign().Uses("chalk"), 1);

    // The rewind is refused because a consumable was used after the blow. No action starts and
    // both rewinds remain.
    harness.Press(Key::R);
    EXPECT_FALSE(Room().Busy());
    EXPECT_EQ(Campaign().Uses("rewind"), 2);

    // One step on from the chalk, the third choice, comes round to the ward.
    harness.Press(Key::RightBracket);
    harness.Press(Key::Q);
    EXPECT_TRUE(sword.effects.wardArmed);
}

// A sound is tested where it happens: listen to the director's `CuePlayed` and do what makes it.
TEST_F(AnvilTest, EachConsumableUsedAtTheAnvilSoundsTheCueOfItsRule) {
    DropRelics();
    std::vector<std::string_view> expected;
    for (const RodedItemDefinition& item : RodedEconomy::Data().items) {
        const RodedConsumableRule* rule = RodedConsumables::Find(item.id);
        // Items without a rule, those used elsewhere and those that rewind are passed over. The
        // cues are gathered in the order of the item data, which must also be the order in which
        // the first key offers them.
        if (rule && rule->kind == RodedUseKind::Anvil && !rule->use.rewinds) {
            Campaign().AddUses(rule->id, 1);
            expected.push_back(rule->cue);
        }
    }
    player.BringToAnvil();
    std::vector<std::string_view> heard;
    // The cue's number indexes `kCues`, so the table must keep the order of the enum.
    const Subscription listening = FindComponent<OrnakRodedAudio>()->CuePlayed().Subscribe(
        [&](OrnakRodedAudio::Cue cue, AudioSource&) { heard.push_back(kCues[static_cast<std::size_t>(cue)].name); });
    // Each use spends the first that is owned, so the first key chooses the next in turn.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        harness.Press(Key::Digit1);
        harness.Press(Key::Q);
    }
    // Two empty lists would be equal, so this makes sure that something was compared.
    EXPECT_GT(expected.size(), 0);
    EXPECT_EQ(heard, expected);
}

TEST_F(AnvilTest, ATwinLandsWithinReachAndGoesWithTheBlowThatMadeIt) {
    DropRelics();
    Campaign().relics.front() = {"twinseal", 1};
    Campaign().AddUses("rewind", 1);
    const OrnakSword& source = player.BringToAnvil();
    const auto strikeTwin = [&] {
        RigTwin(Room());
        player.Strike();
    };
    // Three swords and the twin make four. The rewind must take the twin away together with the
    // blow, which brings the count back to three.
    strikeTwin();
    ASSERT_EQ(Room().Swords().size(), 4u);
    harness.Press(Key::R);
    player.WaitUntilFree();
    EXPECT_EQ(Room().Swords().size(), 3u);

    harness.Run(0.5);
    strikeTwin();
    player.LeaveAnvil(false);
    harness.Run(2);
    // The twin is the last in the list. Picking it up after two seconds shows that it came to rest
    // where the player can reach it.
    const OrnakSword& twin = player.PickUp(*Room().Swords().back());
    EXPECT_EQ(std::tie(twin.grade, twin.value), std::tie(source.grade, source.value));
    // The first twin was rewound, so its serial is free again: the second twin gets 4, not 5.
    EXPECT_EQ(twin.serial, 4);
}

TEST_F(AnvilTest, AnOfferWaitsForItsSaveAndSaysSo) {
    problemsExpected = true;
    DropRelics();
    for (const OrnakSword& sword = player.BringToAnvil(); sword.grade < 5;) {
        Strike(RodedOutcome::Success);
    }
    {
        RigNextBlow(Room(), RodedOutcome::Destruction);
        // The disk fills up before the blow, so the save that follows the breakage is the one that
        // fails. Five seconds later the offer is still held back, which shows that it waits for
        // the write and not for time.
        const FullDisk disk;
        player.BeginStrike();
        harness.Run(5);
        EXPECT_TRUE(FindText(T("starter.save_retry")));
        EXPECT_FALSE(PlayGates::RewardDialogOpen());
    }
    // The scope has ended and the disk takes writes again. A second and a half leaves room for the
    // next retry, after which the offer opens and the notice is cleared.
    harness.Run(1.5);
    EXPECT_TRUE(PlayGates::RewardDialogOpen());
    EXPECT_EQ(Room().Notice(), "");
}

// The caller holds the `FullDisk`, not `BreakSword`, because the disk must stay full after the
// sword has broken and be freed at a moment each test picks.
class OfferOnAFullDisk : public AnvilTest {
protected:
    /// Breaks a sword of the first day, whose free rewind is offered once the run has been saved. The disk is full.
    void BreakSword() {
        problemsExpected = true;
        DropRelics();
        for (const OrnakSword& sword = player.BringToAnvil(); sword.grade < 5;) {
            Strike(RodedOutcome::Success);
        }
        RigNextBlow(Room(), RodedOutcome::Destruction);
        player.BeginStrike();
        harness.Run(3);
        ASSERT_TRUE(FindText(T("starter.save_retry")));
    }

    // A failed assertion here leaves only this helper, so the test itself goes on. The step after
    // each choice lets a frame draw the next page before its text is looked for, as with "confirm"
    // after "returnTitle".
    void Choose(std::initializer_list<std::string_view> keys) {
        for (const std::string_view key : keys) {
            ASSERT_TRUE(ChooseText(harness, RodedLanguageMenu::T(key))) << key;
            harness.Step();
        }
    }
};

TEST_F(OfferOnAFullDisk, TheMenuOpensWhileTheSaveWaitsAndTheOfferWaitsForTheMenu) {
    {
        const FullDisk disk;
        BreakSword();
        harness.Press(Key::Escape);
        ASSERT_TRUE(PlayGates::MenuOpen());
        Choose({"settings"});
        harness.Run(2);
    }
    // The save gets through while the settings page is open, yet the offer must not open over the
    // menu.
    harness.Run(1.5);
    EXPECT_FALSE(PlayGates::RewardDialogOpen());
    // The first press leaves the settings page and the second closes the menu. The offer follows
    // one frame later.
    harness.Press(Key::Escape);
    harness.Press(Key::Escape);
    EXPECT_FALSE(PlayGates::MenuOpen());
    harness.Step();
    EXPECT_TRUE(PlayGates::RewardDialogOpen());
}

TEST_F(OfferOnAFullDisk, LeavingWhileTheSaveWaitsKeepsTheRunAndItsRewind) {
    {
        const FullDisk disk;
        BreakSword();
        harness.Press(Key::Escape);
        Choose({"returnTitle", "confirm"});
        EXPECT_TRUE(FindText(RodedLanguageMenu::T("unsavedTitle")));
        Choose({"cancel"});
    }
    // With the disk free, the same two choices now reach the title without the warning about
    // unsaved progress.
    Choose({"returnTitle", "confirm"});
    player.WaitForTitle();
    player.StrikeTitle();
    EXPECT_TRUE(harness.RunUntil(PlayGates::RewardDialogOpen));
    // The breakage was saved once and is not counted again when the run is continued.
    EXPECT_EQ(Campaign().brokenSwords, 1);
}

}  // namespace
}  // namespace Testing
