/*
 * Checks the anvil's display and the ticket paper as they appear in a room: their texts, marks,
 * pegs and layout, their place in the view and their cost per frame. Small helpers turn what is
 * visible into plain numbers and strings. A test brings a sword to the anvil with Work, changes
 * its effects, the relics or the outcome of a strike, lets the harness run so that the displays
 * catch up, and compares again.
 */
#include "engine/render/camera.h"
#include "engine/render/graphics_context.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/world_text.h"
#include "harness/room_fixture.h"
#include "model/rules/enhancement_balance.h"
#include "support/allocations.h"
#include "visuals/board/anvil_display.h"
#include "visuals/board/ticket_paper.h"

namespace Quorvane {
namespace {

using RodedLocalization::T;
using testing::Each;
using testing::ElementsAre;
using testing::StartsWith;

RodedAnvilDisplay& Board() {
    return *FindComponent<RodedAnvilDisplay>();
}

RodedTicketPaper& Paper() {
    return *RodedTicketPaper::Active();
}

bool Visible(const Component& part) {
    return part.Owner().ActiveInHierarchy();
}

std::vector<std::string> Percents() {
    std::vector<std::string> texts;
    // Hidden tiles are left out, so the length of the list also tells how many are in view.
    for (const RodedProbabilityTile& tile : Board().tiles) {
        if (Visible(*tile.root)) {
            texts.push_back(tile.percent->text);
        }
    }
    return texts;
}

float PegGlow(std::size_t peg) {
    // The red of a peg as a share of the charge colour's red: 0 is unlit, 1 is that colour, and
    // fever goes above it.
    return Board().charge.Pegs()[peg]->Properties().GetColor("_EmissionColor").r / BoardStyle{}.ChargeEmissionColor().r;
}

int LitPegs() {
    int lit = 0;
    for (std::size_t peg = 0; peg < ChargeMeter::kPegCount; ++peg) {
        lit += PegGlow(peg) > 0 ? 1 : 0;
    }
    return lit;
}

std::array<int, kOutcomeCount> PerRow(const std::vector<Handle<Transform>>& marks) {
    std::array<int, kOutcomeCount> counts{};
    for (std::size_t i = 0; i < marks.size(); ++i) {
        // Marks are stored row after row, one row for each outcome, so the division gives the row.
        // There may be no more than kOutcomeCount rows.
        counts[i / RodedTicketPaper::kSlotsPerRow] += Visible(*marks[i]) ? 1 : 0;
    }
    return counts;
}

auto LayoutOf(const SceneObject& root) {
    std::vector<std::tuple<bool, Vector3, Vector3, float, TextAnchor, Color>> layout;
    // Takes in hidden parts too, in the order they are visited. The words of a text are left out,
    // so only its placing and style are compared.
    root.ForEachObject(Search::IncludeInactive, [&](const SceneObject& part) {
        const auto* text = part.GetComponent<WorldText>();
        layout.emplace_back(part.ActiveSelf(), part.GetTransform().LocalPosition(), part.GetTransform().LocalScale(),
                            text ? text->characterSize : 0, text ? text->anchor : TextAnchor{},
                            text ? text->color : kWhite);
    });
    return layout;
}

class BoardTest : public Testing::RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        // Relics alter the tickets, so each test starts without them. The room has to be set up
        // first.
        DropRelics();
    }

    OrnakSword& Work() {
        OrnakSword& sword = player.BringToAnvil();
        harness.Run(1);
        return sword;
    }
};

TEST_F(BoardTest, ShowsChancesOnlyForASwordThatCanBeStruck) {
    EXPECT_EQ(Board().gradeText->text, "—");
    EXPECT_THAT(Percents(), Each("—"));

    const OrnakSword& sword = Work();
    // Chances are in thousandths and add up to 1000, so 125 reads as 12.5%.
    const RodedChances chances{125, 0, 375, 499, 1};
    Board().Present(&sword, chances, true);
    EXPECT_EQ(Board().identityText->text, sword.DisplayName());
    EXPECT_THAT(Percents(), ElementsAre("12.5%", "0.0%", "37.5%", "49.9%", "0.1%"));
    // An outcome with no chance gets no segment. The bar is 1.27 wide and starts at -0.635. The
    // third segment covers 0.125 to 0.5 of it, so its middle is at 0.3125.
    EXPECT_FALSE(Visible(*Board().probabilitySegments[1]));
    EXPECT_NEAR(Board().probabilitySegments[2]->LocalPosition().x, -0.635 + 1.27 * 0.3125, 1e-5);

    // Without the flag the sword's grade is still shown, but its chances are not.
    Board().Present(&sword, chances, false);
    EXPECT_EQ(Board().gradeText->text, "+0");
    EXPECT_THAT(Percents(), Each("—"));
    EXPECT_FALSE(Visible(*Board().probabilitySegments[2]));
}

TEST_F(BoardTest, TellsWhatEachBlowDidAndCountsToTheNewValue) {
    const OrnakSword& sword = Work();
    for (const auto& [outcome, change] :
         {std::pair{RodedOutcome::GreatSuccess, "  +2"}, {RodedOutcome::Hold, ""}, {RodedOutcome::Damage, "  -1"}}) {
        Strike(outcome);
        // The value counts up or down to its new amount, so it is read only after a second.
        harness.Run(1);
        EXPECT_EQ(Board().resultText->text, RodedEnhancementBalance::Label(outcome) + change);
        EXPECT_EQ(Board().resultText->color, Paper().rowLabels[static_cast<std::size_t>(outcome)]->color);
        EXPECT_THAT(Board().valueText->text, StartsWith(RodedEnhancementBalance::Money(sword.value) + " "));
    }
}

TEST_F(BoardTest, ARelicTallyHoldsTheValueBackUntilItIsComplete) {
    Work();
    RodedStrikeResult result;
    result.valueBefore = 320;
    result.valueAfter = 800;
    // The relic takes the value from 320 to 500, so the board stops at 500 with +180 although the
    // strike will end at 800.
    Board().ShowProc({.item = "coin", .before = 320, .after = 500});
    harness.Run(1);
    EXPECT_THAT(Board().valueText->text, StartsWith("500 "));
    EXPECT_THAT(Board().contextText->text, StartsWith("+180 "));
    // Completing the tally goes straight to 800 with no step between, and 800 / 320 gives the
    // factor of 2.5.
    Board().CompleteTally(result);
    EXPECT_THAT(Board().valueText->text, StartsWith("800 "));
    EXPECT_THAT(Board().contextText->text, testing::EndsWith("2.5" + T("ui.61569786db")));
}

TEST_F(BoardTest, PegsShowTheChargeAndThenTheFever) {
    OrnakSword& sword = Work();
    // The pegs are clamped but the text is not: -1 lights none and is printed as it is. At 12 all
    // ten are lit and the text says that the fever is ready.
    for (const auto& [charge, lit, text] :
         {std::tuple{-1, 0, std::string("-1 / 10")}, {7, 7, "7 / 10"}, {12, 10, T("fever.ready")}}) {
        sword.effects.charge = charge;
        harness.Step();
        EXPECT_EQ(LitPegs(), lit);
        EXPECT_EQ(Board().streakText->text, text);
    }
    // The charge is still 12, so this blow starts the fever. The text becomes the seconds left,
    // the first outcome's chance falls to zero and its nine tickets are crossed out.
    Strike(RodedOutcome::Success);
    EXPECT_THAT(Board().streakText->text, testing::MatchesRegex("[23]\\.[0-9]s"));
    EXPECT_NEAR(PegGlow(9), 1.8, 1e-4);
    EXPECT_EQ(Percents().front(), "0.0%");
    EXPECT_EQ(Paper().totals[0]->color, RodedTicketPaper::SwordInk);
    EXPECT_EQ(PerRow(Paper().crosses)[0], 9);

    // Long enough for the fever to end, after which the chance and the tickets return.
    harness.Run(5);
    EXPECT_NE(Percents().front(), "0.0%");
    EXPECT_EQ(PerRow(Paper().crosses)[0], 0);
}

TEST_F(BoardTest, TheChargeDemoOwnsThePegsUntilItIsEnded) {
    Work().effects.charge = 2;
    Board().BeginTutorialChargeDemo();
    harness.Run(1.2);
    // A second call while the demo runs must not start it again, so the count stays at 4.
    Board().BeginTutorialChargeDemo();
    EXPECT_EQ(Board().streakText->text, "4 / 10");
    harness.Run(3);
    EXPECT_EQ(LitPegs(), 10);
    EXPECT_NEAR(PegGlow(9), 0.5, 1e-4);
    // The sword's own charge of 2 is back at once, without a step.
    Board().EndTutorialChargeDemo();
    EXPECT_EQ(LitPegs(), 2);
    EXPECT_EQ(Board().streakText->text, "2 / 10");
}

TEST_F(BoardTest, ReturnsFromItsStartMenuToExactlyItsPlayingLayout) {
    Work();
    const auto playing = LayoutOf(Board().Owner());
    // Entering the menu twice must not save the menu's layout over the playing one, or the
    // comparison at the end would fail.
    for (int again = 0; again < 2; ++again) {
        Board().SetStartScreen(true);
        harness.Step();
    }
    EXPECT_EQ(Board().identityText->text, "Zerur");
    // The menu shows three tiles in place of the five used in play.
    EXPECT_THAT(Percents(), ElementsAre("0%", "0%", "100%"));
    EXPECT_FALSE(Visible(*Board().resultText));

    Board().SetStartScreen(false);
    Room().RefreshDisplays();
    harness.Step();
    EXPECT_EQ(LayoutOf(Board().Owner()), playing);
}

TEST_F(BoardTest, ThePaperMarksWhatRelicsAddAndRemove) {
    harness.Step();
    // The plain tickets add up to 30. The nail adds four in the fourth row, which makes the total
    // 34.
    EXPECT_THAT(PerRow(Paper().tickets), ElementsAre(9, 2, 5, 12, 2));
    EXPECT_THAT(PerRow(Paper().crosses), Each(0));
    EXPECT_THAT(PerRow(Paper().additions), Each(0));

    Campaign().relics[0] = {"nail", 1};
    harness.Step();
    EXPECT_THAT(PerRow(Paper().additions), ElementsAre(0, 0, 0, 4, 0));
    EXPECT_EQ(Paper().summary->text, RodedLocalization::F("template.ticket_total", 34));

    Campaign().relics[1] = {"mallet", 1};
    harness.Step();
    // The mallet crosses out one ticket in the second row, and the fourth then holds 12 + 4 + 1 =
    // 17.
    EXPECT_THAT(PerRow(Paper().crosses), ElementsAre(0, 1, 0, 0, 0));
    EXPECT_EQ(Paper().totals[3]->text, "17");
    // Index 16 is the seventeenth ticket of that row. It sits lower than the first, so a long row
    // wraps onto another line.
    const std::size_t first = 3 * RodedTicketPaper::kSlotsPerRow;
    EXPECT_LT(Paper().tickets[first + 16]->LocalPosition().y, Paper().tickets[first]->LocalPosition().y);
}

TEST_F(BoardTest, BothAreWhollyInViewAtEitherWorkPose) {
    Work();
    for (const WorkCamera& pose : {Room().GetWorkCamera(), WorkCamera{{}, 10, 61}}) {
        Room().SetWorkCamera(pose);
        harness.Run(1);
        for (const SceneObject* panel : {&Board().Owner(), &Paper().Owner()}) {
            const auto& renderer = *panel->GetComponent<MeshRenderer>();
            // Every vertex of both panels is projected and must fall strictly inside a view of
            // 1280 by 720.
            for (const Vector3 point : renderer.mesh->Data().positions) {
                const Vector3 pixel = Room().view->WorldToScreen(renderer.DrawMatrix().Point(point));
                ASSERT_TRUE(pixel.x > 0 && pixel.x < 1280 && pixel.y > 0 && pixel.y < 720) << panel->Name();
            }
        }
    }
}

TEST_F(BoardTest, TakesFewDrawsAndAllocatesNothingAtRest) {
    const OrnakSword& sword = Work();
    Strike(RodedOutcome::Success);
    // Lets the display of the blow come to rest, since only the idle frame has to be free of
    // allocations.
    harness.Run(2);
    RodedAnvilDisplay& board = Board();
    // Calls the updates by hand, so that the engine's own work in a frame is not counted.
    const auto frame = [&] {
        board.ShowRuntimeState(sword, false);
        board.Update();
        board.LateUpdate();
        Paper().Update();
    };
    EXPECT_EQ(Testing::AllocationsDuring(frame), 0);

    const auto draws = [&] {
        harness.Graphics().Capture();
        harness.Graphics().Capture();
        return harness.Graphics().Statistics().drawCalls;
    };
    // The same scene is drawn with both panels and then without them, so the difference is what
    // the two cost together.
    const int withBoth = draws();
    Board().Owner().SetActive(false);
    Paper().Owner().SetActive(false);
    EXPECT_LE(withBoth - draws(), 40);
}

}  // namespace
}  // namespace Quorvane
