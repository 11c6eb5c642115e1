/*
 * Checks how a blow's chances are built and rolled. A deck of weights, shaped by relics and past
 * blows, or a plain table row is turned into shares of kTicketCount tickets, and a ticket then
 * picks the outcome. The tests set up a sword and a run through the fixture, compare exact shares,
 * and so pin down the rounding too. Novice protection and the short form of gold amounts are
 * checked at the end.
 */
#include "model/rules/deck.h"
#include "model/rules/protection.h"
#include "rules_fixture.h"

namespace Quorvane {
namespace {

using enum RodedOutcome;

class ChancesTest : public RulesFixture {
protected:
    RodedChances Next() const { return RodedEconomy::Chances(&sword, run, false); }

    // With maxGrade at 0 and a single row, any grade asked for lands on that row, as GetChances(7)
    // does below.
    void UseTable(RodedChanceRow row) {
        balance.useRelicDeck = false;
        balance.maxGrade = 0;
        balance.rows = {row};
    }
};

// The curve alone sets the first share, here 200, and the deck's other weights split the rest.
// Weights 2, 5, 12 and 2 add up to 21, so 800 tickets give 76.2, 190.5, 457.1 and 76.2. Rounded
// down they leave one ticket over, which goes to the largest fraction and makes 191.
TEST_F(ChancesTest, TheBreakCurveSetsTheBreakShareOfTheBareDeck) {
    EXPECT_EQ(Next(), (RodedChances{200, 76, 191, 457, 76}));
    EXPECT_EQ(balance.GetChances(500), Next());
    EXPECT_EQ(balance.GetChances(-3), Next());
    Restart("seal");
    EXPECT_EQ(Next(), (RodedChances{180, 78, 195, 469, 78}));
}

TEST_F(ChancesTest, RelicsChangeTheDeck) {
    // Several relics appear twice, with blows that just miss their condition and blows that meet
    // it. After nine H blows perfectcore leaves the deck at {9, 2, 5, 12, 2}, and after ten it
    // changes it.
    const struct {
        const char* relics;
        const char* blows;
        DeckWeights deck;
    } cases[] = {
        {"sicklehammer", "", {5, 5, 5, 5, 5}},
        {"butterfingers", "", {12, 2, 5, 12, 7}},
        {"rivet", "", {7, 2, 5, 12, 2}},
        {"thorn", "", {9, 4, 3, 12, 2}},
        {"deeppearl", "", {9, 5, 5, 12, 2}},
        {"mallet", "", {9, 1, 5, 13, 2}},
        {"patience", "", {9, 2, 8, 12, 2}},
        {"hold", "", {9, 2, 7, 12, 2}},
        {"eternalseed", "", {9, 2, 11, 12, 2}},
        {"file", "", {9, 2, 3, 14, 2}},
        {"nail", "", {9, 2, 5, 16, 2}},
        {"royalnail", "", {9, 2, 5, 18, 2}},
        {"spark", "", {9, 2, 5, 12, 3}},
        {"pin", "", {9, 2, 5, 12, 4}},
        {"oracledie", "", {9, 2, 5, 12, 6}},
        {"obsidian", "GGGS", {9, 2, 5, 12, 2}},
        {"obsidian", "GGGG", {9, 2, 5, 10, 4}},
        {"kingcup", "HSH", {9, 2, 5, 12, 4}},
        {"gear", "SGS", {9, 2, 5, 14, 2}},
        {"dice", "SD", {9, 2, 5, 12, 5}},
        {"dice", "HS", {9, 2, 5, 12, 2}},
        {"thirdeye", "H", {9, 2, 5, 16, 2}},
        {"grudge", "SSSX|S", {9, 2, 5, 12, 5}},
        {"grudge", "SSSX|G", {9, 2, 5, 12, 2}},
        {"tooth", "GGX|S", {9, 2, 5, 16, 2}},
        {"tooth", "GSX|S", {9, 2, 5, 12, 2}},
        {"ossuary", "GGGSHX|", {9, 2, 6, 12, 2}},
        {"ossuary", "GGGHX|", {9, 2, 5, 12, 2}},
        {"perfectcore", "HHHHHHHHH", {9, 2, 5, 12, 2}},
        {"perfectcore", "HHHHHHHHHH", {0, 2, 5, 12, 8}},
    };
    for (const auto& [relics, blows, deck] : cases) {
        Restart(relics);
        Strike(blows);
        DeckWeights shown{};
        RodedEconomy::FillTicketDeck(&sword, run, false, shown);
        EXPECT_EQ(shown, deck) << relics << ' ' << blows;
        EXPECT_EQ(Next().Total(), kTicketCount);
    }
}

TEST_F(ChancesTest, RelicsLowerTheRisk) {
    // Reliefs multiply: seal alone gives 180 and tongs alone 150, and together they give 200 * 0.9
    // * 0.75 = 135. Relief is also bounded: one D takes 30 off with repair, but six take off 120,
    // not 180.
    const struct {
        const char* relics;
        const char* blows;
        int breaks;
    } cases[] = {
        {"seal", "", 180},     {"seal tongs", "GGG", 135}, {"tongs", "GGS", 200}, {"tongs", "GGG", 150},
        {"star", "G", 120},    {"star", "g", 200},         {"star", "GH", 200},   {"thread", "H", 160},
        {"brace", "SsS", 188}, {"brace", "SSSSSSSS", 164}, {"repair", "D", 170},  {"repair", "DDDDDD", 80},
    };
    for (const auto& [relics, blows, breaks] : cases) {
        Restart(relics);
        Strike(blows);
        EXPECT_EQ(Next().destruction, breaks) << relics << ' ' << blows;
    }
}

// The order of precedence shows step by step. Powder leaves only breaking and great success, a
// candle armed on top of it turns every ticket into a hold, and a fever then gives the shares of
// the bare deck without any break, as if neither were armed.
TEST_F(ChancesTest, ArmedConsumablesOverruleTheDeckButNotAFever) {
    sword.effects.chalkArmed = true;
    EXPECT_EQ(Next().greatSuccess, 141);
    sword.effects = {.powderArmed = true};
    EXPECT_EQ(Next(), (RodedChances{467, 0, 0, 0, 533}));
    sword.effects.candleArmed = true;
    EXPECT_EQ(Next().hold, kTicketCount);
    EXPECT_EQ(RodedEconomy::Chances(&sword, run, true), (RodedChances{0, 95, 238, 572, 95}));
}

TEST_F(ChancesTest, TicketsRollInOrder) {
    // The shares end at tickets 200, 200, 500, 999 and 1000. The second is empty, so ticket 200 is
    // already a Hold. Tickets below 0 or past the end fall to the first or last outcome.
    const RodedChances chances{200, 0, 300, 499, 1};
    for (const auto& [ticket, outcome] : {std::pair{-5, Destruction},
                                          {199, Destruction},
                                          {200, Hold},
                                          {500, Success},
                                          {998, Success},
                                          {999, GreatSuccess},
                                          {5000, GreatSuccess}}) {
        EXPECT_EQ(chances.Roll(ticket), outcome) << ticket;
    }
    EXPECT_THROW((RodedChances{1, 1, 1, 1, 1}).Roll(5), std::logic_error);
}

TEST_F(ChancesTest, TheTableSharesWhatDoesNotBreak) {
    // The row's second value is the break chance in percent, so 10 takes 100 tickets and the
    // weights share 900. A bonus of 400 percent raises the success weight from 1 to 5, which gives
    // 128.6, 128.6 and 642.9. The two tickets left after rounding down go to success and then to
    // the first of the tied shares, hence 129, 128 and 643.
    UseTable({0, 10, 1, 1, 1, 0});
    EXPECT_EQ(balance.GetChances(7), (RodedChances{100, 300, 300, 300, 0}));
    EXPECT_EQ(balance.GetChances(0, {.successWeightBonusPercent = 400}), (RodedChances{100, 129, 128, 643, 0}));
    // With no weights at all, what does not break becomes a hold.
    UseTable({0, 25, 0, 0, 0, 0});
    EXPECT_EQ(balance.GetChances(0), (RodedChances{250, 0, 750, 0, 0}));
    UseTable({0, 140, 1, 1, 1, 1});
    EXPECT_EQ(balance.GetChances(0).destruction, kTicketCount);

    UseTable({0, 10, -1, 1, 1, 1});
    EXPECT_THROW(balance.GetChances(0), std::logic_error);
    balance.rows.clear();
    EXPECT_THROW(balance.GetChances(0), std::logic_error);
}

TEST_F(ChancesTest, TheFirstDayProtectsASwordUntilItHasOnceReachedFive) {
    sword.grade = 4;
    EXPECT_EQ(RodedNoviceProtection::Resolve(sword, run, Destruction), Hold);
    sword.grade = 5;
    // The grade has to be observed while it is five: this is what ends the protection for good,
    // even after the sword falls back to 4.
    RodedNoviceProtection::ObserveGrade(sword);
    sword.grade = 4;
    EXPECT_EQ(RodedNoviceProtection::Resolve(sword, run, Destruction), Destruction);

    NewSword();
    BeginDay(2);
    EXPECT_EQ(RodedNoviceProtection::Resolve(sword, run, Destruction), Destruction);
    EXPECT_FALSE(RodedNoviceProtection::CanOffer(sword, run));
}

TEST_F(ChancesTest, GoldIsWrittenShort) {
    for (const auto& [gold, text] : {std::pair{-4.0, "0"},
                                     {999999999, "999,999,999"},
                                     {1.5e9, "1.5B"},
                                     {2.25e12, "2.25T"},
                                     {1.2345e15, "1.235E+15"}}) {
        EXPECT_EQ(RodedEnhancementBalance::Money(gold), text);
    }
}

}  // namespace
}  // namespace Quorvane
