/*
 * Plays a contract to its victory on desktop and on phone, then checks what each choice on the
 * ending page leaves behind in the room, the save slot and the contract history. SetUp does the
 * shared part: it edits a save to the last day, pays the tribute and waits for the victory, so
 * every test on that fixture begins as the ending does. The test of mail addresses stands apart
 * and needs only the bare engine harness.
 */
#include "dragon/result/result_page.h"
#include "engine/core/io/resources.h"
#include "engine/input/application.h"
#include "engine/input/screen.h"
#include "harness/dragon_probe.h"
#include "harness/gui_probe.h"
#include "harness/room_fixture.h"
#include "localization/localization.h"
#include "model/save/save_store.h"
#include "workshop/first_person.h"

namespace Testing {
namespace {

using namespace Quorvane;

class Ending : public RoomTest, public testing::WithParamInterface<Platform> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so it can already be read
    // here, where the base needs the platform.
    Ending() : RoomTest({.platform = GetParam()}) {}

    void SetUp() override {
        RoomTest::SetUp();
        ContinueFromEditedSave(harness, [](RodedSavedRun& saved) {
            saved.campaign->round = saved.campaign->ContractDeadline();
            // One missed tribute gives the test of continuing a mark to see wiped.
            saved.campaign->missedTributes = 1;
        });
        OfferTribute(player);
        RingBell(player);
        WaitForStage(player, "Victory");
    }

    void Choose(std::string_view key) {
        ASSERT_TRUE(ChooseText(harness, RodedLocalization::T(key)));
        harness.Step(2);
    }

    static int Clears() {
        // With no history stored yet, the count is zero.
        return RodedSaveStore::Read<RodedContractHistory>("contracts").value_or(RodedContractHistory{}).clears;
    }
};

TEST_P(Ending, ContinuingGivesAnotherDayWithNoMarksThatSurvivesARestart) {
    EXPECT_TRUE(SlotIsEmpty());
    // After 1.2 seconds the page is up but must still ignore a choice; half a second later the
    // same choice has to work.
    harness.Run(1.2);
    Choose("ending.continue");
    EXPECT_TRUE(Dragon().ResultVisible()) << "The buttons answered too soon.";

    harness.Run(0.5);
    EXPECT_TRUE(FindText("1 / 3"));
    Choose("ending.continue");
    EXPECT_FALSE(Dragon().ResultVisible());
    EXPECT_TRUE(Room().player->Enabled());

    // The slot is still empty while the swords arrive.
    ASSERT_TRUE(Room().IssuingSwords());
    const std::size_t kept = Room().Swords().size();
    harness.Restart();
    player.StartGame();
    // A restart in the middle of the delivery must neither lose the three new swords nor hand them
    // out twice.
    EXPECT_EQ(Room().Swords().size(), kept + 3);
    // The contract's last day is 21, so the day after it is 22.
    EXPECT_EQ(Campaign().round, 22);
    EXPECT_EQ(Campaign().missedTributes, 0);
    EXPECT_EQ(Clears(), 1);
}

TEST_P(Ending, ReturningToTheTitleRecordsOneClear) {
    harness.Run(2);
    Choose("ending.return");
    player.WaitForTitle();
    EXPECT_TRUE(SlotIsEmpty());
    EXPECT_EQ(Clears(), 1);
}

TEST_P(Ending, SignsOffWithTheCreditLineAndNoLinksThatTheGameHasNot) {
    harness.Run(2);
    const auto credits = Resources::LoadOptional<StudioCredits>("Zerur/StudioCredits");
    ASSERT_TRUE(credits);
    ASSERT_THAT(credits->creditLine, testing::Not(testing::IsEmpty()));
    const std::optional<DrawnText> line = FindText(credits->creditLine);
    ASSERT_TRUE(line);
    // y grows downwards, so this asks for the line to be in the lowest third of the screen.
    EXPECT_GT(line->rect.y, Screen::Size().y * 2 / 3);
    // What lies behind the ending, such as the wallet, does not count.
    EXPECT_TRUE(std::ranges::none_of(Gui::DrawnTexts(), [&](const DrawnText& text) {
        return text.depth <= line->depth && text.rect.y > line->rect.MaxY();
    })) << "There is no page or address to offer below it.";
}

INSTANTIATE_TEST_SUITE_P(Platforms, Ending, testing::Values(Platform::Desktop, Platform::Phone));

TEST(ContactAddress, OnlyAPlainOneOpensAMail) {
    EngineHarness harness;
    // Only the last address passes: the others are empty, lack an @, carry a query or have two @
    // signs.
    for (const char* address : {"", "nobody", "a@b.example?attach=/etc/passwd", "a@b@c.example", "a@b.example"}) {
        Application::ComposeMail(address);
    }
    EXPECT_THAT(harness.System().openedAddresses, testing::ElementsAre("mailto:a@b.example"));
}

}  // namespace
}  // namespace Testing
