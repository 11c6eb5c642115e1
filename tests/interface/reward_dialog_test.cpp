/*
 * Takes one sword to grade 5, destroys it and follows the dialog that opens: Escape does not close
 * it, a restart does not lose it, and accepting it brings the sword back. A second destruction
 * then opens no dialog.
 */
#include "engine/core/time.h"
#include "harness/gui_probe.h"
#include "harness/room_fixture.h"
#include "workshop/first_person.h"
#include "workshop/play_gates.h"

namespace Testing {
namespace {

using namespace Quorvane;
using NoviceRewindTest = RoomTest;

TEST_F(NoviceRewindTest, CannotBeDeclinedOutlastsARestartAndRestoresTheSword) {
    DropRelics();
    for (const OrnakSword& sword = player.BringToAnvil(); sword.grade < 5;) {
        Strike(RodedOutcome::Success);
    }
    // Read before the fatal strike, because the sword that comes back after the restart must have
    // exactly this value.
    const double value = Room().OnAnvil()->value;
    ASSERT_TRUE(Strike(RodedOutcome::Destruction).destroyed);
    harness.Press(Key::Escape);
    EXPECT_TRUE(PlayGates::RewardDialogOpen() && !PlayGates::MenuOpen());
    // A scale of 0 stops game time while the dialog waits for its answer.
    EXPECT_EQ(Time::Scale(), 0);

    harness.Restart();
    player.WaitForTitle();
    player.StrikeTitle();
    harness.Step(2);
    ASSERT_TRUE(ChooseText(harness, "确认"));
    player.WaitUntilFree();
    EXPECT_EQ(Room().OnAnvil()->value, value);
    EXPECT_EQ(Room().OnAnvil()->strikes, 5);
    EXPECT_TRUE(Room().player->Captured());

    // There is only one such rewind for each sword.
    Strike(RodedOutcome::Hold);
    ASSERT_TRUE(Strike(RodedOutcome::Destruction).destroyed);
    EXPECT_FALSE(PlayGates::RewardDialogOpen());
}

}  // namespace
}  // namespace Testing
