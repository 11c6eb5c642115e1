/*
 * Checks the rules of a campaign from day to day: settling the tribute, being paid, moving on, and
 * what relics change about it. A day has to be settled before the next can begin, and a payout
 * that was put off has to be credited in full first. Many tests write the day, the anger or the
 * reroll count straight into the run, which spares them the play that leads there. Tables with one
 * row for each case hold most of the boundaries.
 */
#include "model/rules/deck.h"
#include "model/rules/sword_value.h"
#include "rules_fixture.h"

namespace Quorvane {
namespace {

class CampaignTest : public RulesFixture {
protected:
    // A failed assertion leaves only this helper, and the calling test goes on.
    void EndDay(double tribute) {
        ASSERT_TRUE(run.Settle(tribute));
        ASSERT_TRUE(run.NextRound());
    }
};

// The figures of a day that relics set when it begins.

double Swords(const RodedCampaign& run) {
    return run.SwordSupply();
}

double FirstSwordGrade(const RodedCampaign& run) {
    return run.supplyGrade;
}

double OtherSwordsGrade(const RodedCampaign& run) {
    return run.supplyAllGrade;
}

double Credits(const RodedCampaign& run) {
    return run.swordCredits;
}

double DayQuota(const RodedCampaign& run) {
    return run.Quota();
}

// Renews a sword of its own, so the fixture's sword stays untouched. The balance comes first
// because the sword is given its address.
double NewSwordValue(const RodedCampaign& run) {
    const RodedEnhancementBalance balance;
    SwordState sword;
    sword.Renew(1, &balance);
    RodedEconomy::RefreshValue(sword, run, balance);
    return sword.value;
}

double GreatWeight(const RodedCampaign& run) {
    return RodedEconomy::Deck(run)[static_cast<std::size_t>(RodedOutcome::GreatSuccess)];
}

TEST_F(CampaignTest, AMissedTributeIsJudgedByAngerPardonAndDeadline) {
    // A miss adds one anger, and the run is lost when it reaches 3. The pardon steps in at that
    // point, keeps the anger at 2 and is used up. On day 21 the run ends in any case, and is won
    // if the anger stayed below 3.
    const struct {
        int day;
        int anger;
        const char* relics;
        int angerAfter;
        bool finished;
        bool won;
    } cases[] = {
        {5, 1, "", 2, false, false}, {5, 2, "", 3, true, false},  {5, 2, "dragonpardon", 2, false, false},
        {21, 1, "", 2, true, true},  {21, 2, "", 3, true, false}, {21, 2, "dragonpardon", 2, true, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.day << ' ' << row.anger << ' ' << row.relics);
        Restart(row.relics);
        BeginDay(row.day);
        run.missedTributes = row.anger;
        // One below the quota is already a miss.
        ASSERT_TRUE(run.Settle(run.Quota() - 1));
        EXPECT_EQ(run.missedTributes, row.angerAfter);
        EXPECT_EQ(run.finished, row.finished);
        EXPECT_EQ(run.won, row.won);
        EXPECT_EQ(run.contractCleared, row.won);
        EXPECT_FALSE(run.Owns("dragonpardon"));
        // A settled day cannot be settled again, however much is offered.
        EXPECT_FALSE(run.Settle(1e9));
    }
}

TEST_F(CampaignTest, ADeferredPayoutHoldsBackTheNextDay) {
    EXPECT_FALSE(run.NextRound());
    ASSERT_TRUE(run.Settle(1800, true));
    EXPECT_TRUE(run.tributeSucceeded);
    // A negative amount credits nothing. Of the 1800 owed, 1000 is then paid and 800 is left, so
    // the second 1000 pays out only 800. Until then the next day is refused.
    EXPECT_EQ(run.CreditSettlement(-5), 0);
    EXPECT_EQ(run.CreditSettlement(1000), 1000);
    EXPECT_FALSE(run.NextRound());
    EXPECT_EQ(run.CreditSettlement(1000), 800);
    ASSERT_TRUE(run.NextRound());
    EXPECT_EQ(run.wallet, 1800);
    EXPECT_TRUE(run.shopping);
}

TEST_F(CampaignTest, EndlessPlayOutgrowsTheTableButStaysFinite) {
    EXPECT_FALSE(run.ContinueContract());
    BeginDay(21);
    // Offering nothing on the last day is a miss, but the contract is still won and can be
    // continued, which clears the anger.
    run.Settle(0, true);
    ASSERT_TRUE(run.ContinueContract());
    EXPECT_EQ(run.missedTributes, 0);
    EndDay(run.Quota());
    EXPECT_EQ(run.endlessPaidTributes, 1);

    BeginDay(4);
    EXPECT_EQ(run.Quota(), 3000);
    BeginDay(9999);
    // An infinite or undefined term would spoil the sum, so one check covers all three figures.
    EXPECT_TRUE(std::isfinite(run.Quota() + run.RerollPrice() + run.merchantOffers.at(1).price));
}

TEST_F(CampaignTest, RelicsShapeTheNextDay) {
    // Day 1 is settled with this share of its quota offered, the best sword at `offeredGrade`; day 2 is read.
    const struct {
        const char* relics;
        double share;
        int offeredGrade;
        double (*figure)(const RodedCampaign&);
        double expected;
    } cases[] = {
        {"", 1, 14, Swords, 3},
        {"supply", 0, 0, Swords, 4},
        {"", 1, 14, FirstSwordGrade, 0},
        {"testament", 1, 14, FirstSwordGrade, 4},
        {"testament", 1, 9, FirstSwordGrade, 0},
        {"testament", 0.99, 14, FirstSwordGrade, 0},
        {"badge", 1, 0, OtherSwordsGrade, 2},
        {"badge", 0.99, 0, OtherSwordsGrade, 0},
        {"lifecontract", 0, 0, OtherSwordsGrade, 7},
        {"collector", 1, 0, Credits, 1},
        {"collector", 0.99, 0, Credits, 0},
        {"", 1, 0, DayQuota, 2000},
        {"letter", 1, 0, DayQuota, 1800},
        {"royalchange", 1.5, 0, DayQuota, 2000 - 270},
        {"royalchange", 10, 0, DayQuota, 2000 - 600},
        {"royalchange", 0.99, 0, DayQuota, 2000},
        {"hearth", 1, 0, NewSwordValue, 340},
        {"hearth", 0.99, 0, NewSwordValue, 320},
        {"mourning", 0.99, 0, GreatWeight, 3},
        {"mourning", 1, 0, GreatWeight, 2},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.relics << ' ' << row.share << ' ' << row.offeredGrade);
        Restart(row.relics);
        // Written directly, in place of offering a sword of that grade.
        run.roundOfferedGrade = row.offeredGrade;
        EndDay(row.share * run.Quota());
        EXPECT_EQ(row.figure(run), row.expected);
    }
}

TEST_F(CampaignTest, RelicsRewardAMetTribute) {
    Restart("collector testament badge supply hearth letter royalchange");
    // The letter takes a tenth off the 1800 of the first day.
    EXPECT_EQ(run.Quota(), 1620);
    run.roundOfferedGrade = 14;
    // This is 1000 above the quota, and 30 percent of that is the 300 taken off the next one.
    EndDay(2620);
    EXPECT_EQ(run.swordCredits, 1);
    EXPECT_EQ(run.supplyGrade, 4);
    EXPECT_EQ(run.supplyAllGrade, 2);
    EXPECT_EQ(run.SwordSupply(), 4);
    EXPECT_EQ(run.Quota(), 1800 - 300);
    Strike("H");
    EXPECT_EQ(sword.value, 340);

    EndDay(1e6);
    // So much was overpaid that the relief reaches its limit, 30 percent of 2250.
    EXPECT_EQ(run.Quota(), 2250 - 675);
    EXPECT_TRUE(run.overpaidTriple);
}

TEST_F(CampaignTest, RelicsAnswerAMissedTribute) {
    Restart("mourning badge collector");
    EndDay(0);
    EXPECT_EQ(run.mourningGreatTickets, 1);
    EXPECT_EQ(run.supplyAllGrade + run.swordCredits, 0);

    Restart("lifecontract nosuchrelic");
    EndDay(0);
    EXPECT_EQ(run.supplyAllGrade, 7);
    EXPECT_TRUE(run.NoHeatingRequired());
    // A relic with an unknown name leaves its place empty.
    EXPECT_TRUE(run.relics[1].Empty());
}

TEST_F(CampaignTest, TheHookDoublesOneUntouchedSwordAfterAReroll) {
    Restart("hook");
    // Before a reroll the sword counts once. After it, the struck sword still counts once, the
    // untouched one twice, and the next deposit once again, since the doubling is spent. That
    // makes 1 + 1 + 2 + 1 = 5.
    EXPECT_EQ(run.DepositCredit(sword), 1);
    run.rerolls = 1;
    Strike("H");
    EXPECT_EQ(run.DepositCredit(sword), 1);
    NewSword();
    EXPECT_EQ(run.DepositCredit(sword), 2);
    EXPECT_EQ(run.DepositCredit(sword), 1);
    EXPECT_EQ(run.swordCredits, 5);
}

TEST_F(CampaignTest, TheGiftAndTheRescueComeOnce) {
    run.missedTributes = 2;
    // The argument has to reach 10. Once the gift has been claimed, it can be neither offered nor
    // claimed again.
    EXPECT_FALSE(run.TryOfferTapRewindGift(9));
    EXPECT_TRUE(run.TryOfferTapRewindGift(10));
    EXPECT_TRUE(run.ClaimTapRewindGift());
    EXPECT_FALSE(run.TryOfferTapRewindGift(10) || run.ClaimTapRewindGift());
    EXPECT_EQ(run.Uses("rewind"), 1);

    // The anger stands at 2, so this miss brings it to the limit. The relief lets the run go on,
    // but only once: after the next miss it is refused.
    run.Settle(0);
    ASSERT_TRUE(run.ClaimAdAngerRelief());
    ASSERT_TRUE(run.NextRound());
    run.Settle(0);
    EXPECT_TRUE(run.finished);
    EXPECT_FALSE(run.ClaimAdAngerRelief());
}

TEST_F(CampaignTest, TheRecordKeepsTheBestSwordAndTheTime) {
    EXPECT_EQ(run.Record.BestSword(), "—");
    Strike("GS");
    run.Record.Observe(sword);
    Strike("GGX");
    run.Record.Observe(sword);
    // The second sword observed does not displace the first.
    EXPECT_EQ(run.Record.BestSword(), "秘印短剑  +3");

    // Fractions of a second are cut off, and 3725 is 3600 + 2 * 60 + 5. A negative time reads as
    // zero, and a huge one stops at 2147483647 seconds, the largest signed 32-bit integer.
    for (const auto& [seconds, text] :
         {std::pair{59.9f, "00:59"}, {3725, "01:02:05"}, {-1, "00:00"}, {1e30f, "596523:14:07"}}) {
        EXPECT_EQ(RodedRunRecord{.seconds = seconds}.Duration(), text);
    }
}

TEST_F(CampaignTest, AnOldRunKeepsItsQuotaAndIsPaidForWhatIsRetired) {
    // Starts from an empty run and fills in what a save from before the present rules would hold.
    run = {};
    run.round = 32;
    run.missedTributes = 1;
    run.relics = {{"ledger", 1}, {"patchbag", 1}, {"burial", 1}, {"seal", 1}};
    run.offers[0].id = "safe";
    run.consumables = {{"oblivion", 2}, {"oil", 2}, {"delivery", 1}, {"chalk", 1}};
    run.merchantOffers = {{.id = "candle"}, {.id = "ward", .price = 900, .quantity = 3}};
    EXPECT_FALSE(run.Owns("ledger"));
    // Done twice, because the second pass must change nothing. Otherwise the compensation below
    // would be paid again.
    for (int time = 0; time < 2; ++time) {
        run.MigrateContract();
        run.MigrateRelics();
        run.MigrateConsumables();
        run.RefreshMerchantPrices();
    }
    EXPECT_EQ(run.Quota(), 215822);
    // The run keeps the round it had reached as its deadline, not day 21.
    EXPECT_EQ(run.ContractDeadline(), 32);
    EXPECT_EQ(run.swordCredits, 4);
    EXPECT_TRUE(run.offers[0].sold);
    EXPECT_EQ(run.missedTributes, 0);
    EXPECT_EQ(run.wallet, 6300 + 2 * 840);
    EXPECT_EQ(run.deliveryBonus, 2);
    EXPECT_THAT(run.consumables, testing::ElementsAre(testing::FieldsAre("chalk", 1)));
    // The candle is dropped from the offers. The ward stays, and its saved price of 900 is
    // refreshed to 300.
    ASSERT_EQ(run.merchantOffers.size(), 1U);
    EXPECT_EQ(run.merchantOffers[0].price, 300);
}

}  // namespace
}  // namespace Quorvane
