/*
 * Plays strings of blows against sets of relics and checks what they do to the sword, the run and
 * the fever. Restart names the relics, Strike plays the letters one after another on the fixture's
 * `sword` and `run`, and the tests then read grade, value, charge or gold. A capital is a blow
 * outside a fever, a small letter one inside it, and '|' goes on to the next sword. Chance is
 * steered through `luck`, and `draws` counts how often it was asked. The fever tests pass the time
 * by hand instead of reading the clock.
 */
#include "model/rules/fever.h"
#include "model/rules/sword_value.h"
#include "rules_fixture.h"

namespace Quorvane {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class StrikeTest : public RulesFixture {
protected:
    // Fills the charge first, because StartFever refuses a sword with less and empties the charge
    // when it succeeds. A second call during a fever thus tests the running fever, not a lack of
    // charge.
    bool StartFeverAt(float now) {
        sword.effects.charge = RodedSwordEffects::kFullCharge;
        return RodedEconomy::StartFever(sword, run, now);
    }
};

TEST_F(StrikeTest, OutcomesMoveGradeAndValue) {
    // The blows build on each other. From 320, S gives one grade and x1.5 (480), G two grades and
    // x2.5 (1200), D takes a grade and divides by 1.5 (800), and H leaves both alone.
    for (const auto& [blow, grade, value] : {std::tuple{"S", 1, 480}, {"G", 3, 1200}, {"D", 2, 800}, {"H", 2, 800}}) {
        Strike(blow);
        EXPECT_EQ(sword.grade, grade);
        EXPECT_EQ(sword.value, value);
    }
    Strike("XS");
    EXPECT_TRUE(sword.broken);
    EXPECT_EQ(sword.value, 0);
    // Five, not six: S, G, D, H and X count, while the S after the break falls on a broken sword
    // and is ignored.
    EXPECT_EQ(sword.strikes, 5);
    // Without a relic that depends on chance, no random number may be drawn.
    EXPECT_EQ(draws, 0);
}

TEST_F(StrikeTest, RelicsChangeGradeAndValue) {
    const struct {
        const char* relics;
        // '|' shows how long a use lasts. "X|SSX" still saves the second sword with cornerstone,
        // whose use belongs to the sword, but not with insurance, whose use was spent on the
        // first.
        const char* blows;
        int grade;
        // Whole numbers, as the sword's value is rounded: seven successes make 320 x 1.5^7 =
        // 5467.5, which is listed as 5468. blackstone adds its x1.3 from grade 8 on: 320 x 1.5^8 x
        // 1.3 gives 10662.
        double value;
        // Low is lucky: a chance relic acts when luck lies below its chance, so the default 0 lets
        // it act. The rows on either side of a chance show that the bound itself fails, as echo
        // does at 0.25 but not at 0.24.
        double luck = 0;
    } cases[] = {
        {"coal", "S", 1, 600},
        {"thorn", "S", 1, 528},
        {"token", "S", 1, 552},
        {"blackstone", "SSSSSSS", 7, 5468},
        {"blackstone", "SSSSSSSS", 8, 10662},
        {"dragonseal", "GGGGGG", 12, 117188},
        {"cornerstone", "SSX", 1, 480},
        {"cornerstone", "SSXX", 1, 0},
        {"cornerstone", "X|SSX", 1, 480},
        {"insurance", "SSX", 1, 480},
        {"insurance", "X|SSX", 2, 0},
        {"cornerstone insurance", "X|SSXX", 0, 320},
        {"spine", "DDSSX", 1, 480},
        {"spine cornerstone", "DXSSX", 2, 0},
        {"phoenix", "SSX", 2, 432},
        {"phoenix", "SSXX", 2, 0},
        {"shard", "SSDX", 1, 216},
        {"holy", "GGGGGX|H", 3, 1080},
        {"dawnsheath", "GGGGGX|H", 4, 1620},
        {"holy dawnsheath", "GGGGGX|H|H", 0, 320},
        {"deeppearl", "SSDDD", 1, 480},
        {"crown", "D", 0, 320},
        {"crown", "SSD", 1, 600},
        {"crown deeppearl", "SSD", 2, 840},
        {"ironcomb", "SSD", 1, 516},
        {"royalseal", "DDG", 4, 1800},
        {"apron", "D", 0, 460},
        {"oath", "SD", 1, 480, 0.69},
        {"oath", "SD", 0, 320, 0.7},
        {"eternalseed", "HS", 1, 540},
        {"rage", "HHHHHG", 6, 4050},
        {"hold", "HHH", 1, 480},
        {"hold", "HHHH", 2, 720},
        {"still", "H", 1, 480, 0.69},
        {"still", "H", 0, 320, 0.7},
        {"mold", "H", 0, 500},
        {"cup", "H", 0, 339},
        {"chime", "HHHS", 3, 1080},
        {"chime", "HG", 2, 800},
        {"endlessaxle", "SHS", 3, 1080},
        {"dragonheart", "SSSSSSSS", 8, 9431},
        {"glove", "SG", 4, 1800},
        {"glove", "SHS", 2, 720},
        {"echo", "S", 2, 720, 0.24},
        {"echo", "S", 1, 480, 0.25},
        {"coin", "G", 2, 900},
        {"firstseal", "SS", 4, 1620},
        {"firstseal", "HS", 1, 480},
        {"goldgear", "S", 1, 525},
        {"scales", "DSS", 4, 1620},
        {"knot", "SSS", 3, 1188},
        {"glass", "Gg", 5, 3000},
        {"fork", "Gg", 5, 3000},
        {"bell", "G", 2, 960},
        {"incense", "HHS", 1, 510},
        {"wax", "HHH", 0, 470},
        {"collar", "Hh", 0, 336},
        {"idol", "SSSSDS", 4, 1863},
        {"mirror mold", "HH", 0, 860},
        {"mirror", "SS", 2, 720},
        {"mirror glove", "SS", 3, 1080},
    };
    for (const auto& row : cases) {
        Restart(row.relics);
        // Set in each row, so that a row without a luck of its own gets 0 and not the one before
        // it.
        luck = row.luck;
        Strike(row.blows);
        EXPECT_EQ(sword.grade, row.grade) << row.relics << ' ' << row.blows;
        EXPECT_EQ(sword.value, row.value) << row.relics << ' ' << row.blows;
    }
}

TEST_F(StrikeTest, RelicsChargeTheFever) {
    const struct {
        const char* relics;
        const char* blows;
        // The long row of holds stops at 10, the full charge. A hold in a fever adds nothing by
        // itself, so the rows ending in "|h" show what was inherited: holy passes on 3 from a
        // sword broken at grade 4 (GG) and nothing from grade 3 (GS).
        int charge;
    } cases[] = {
        {"", "SDHs", 3},        {"", "HHHHHHHHHHHH", 10}, {"locket", "SS", 4},  {"watch", "Dd", 2},
        {"hourglass", "Hh", 2}, {"holy", "GGX|h", 3},     {"holy", "GSX|h", 0}, {"holy dawnsheath", "GGX|h", 7},
    };
    for (const auto& [relics, blows, charge] : cases) {
        Restart(relics);
        Strike(blows);
        EXPECT_EQ(sword.effects.charge, charge) << relics << ' ' << blows;
    }
}

TEST_F(StrikeTest, BreaksPayTheRun) {
    const struct {
        const char* relics;
        const char* blows;
        int broken;
        double gold;
        // funeralledger adds a sword for a break at grade 7 (GGGS) but not at 6 (GGG). Three such
        // breaks in the last row give 5 and not 6, so the extra swords stop at two.
        int swordsNextDay;
    } cases[] = {
        {"", "GGGSX", 1, 0, 3},
        {"sieve", "X", 1, 500, 3},
        {"sieve", "SD", 0, 0, 3},
        {"funeralledger", "GGGX", 1, 0, 3},
        {"funeralledger", "GGGSX", 1, 0, 4},
        {"sieve funeralledger", "GGGX|GGGSX|GGGSX|GGGSX", 4, 2000, 5},
    };
    for (const auto& [relics, blows, broken, gold, swordsNextDay] : cases) {
        Restart(relics);
        Strike(blows);
        EXPECT_EQ(run.brokenSwords, broken) << relics << ' ' << blows;
        EXPECT_EQ(run.wallet, gold) << relics << ' ' << blows;
        // Equals the wallet because the run starts without gold and breaks are its sole income
        // here: four breaks with sieve make 2000.
        EXPECT_EQ(run.breakGoldEarned, gold) << relics << ' ' << blows;
        // Comes after the gold checks, since the extra swords show up in the supply of the day
        // that follows the breaks.
        BeginDay(2);
        EXPECT_EQ(run.SwordSupply(), swordsNextDay) << relics << ' ' << blows;
    }
}

TEST_F(StrikeTest, TwinsealCopiesASwordThatSurvives) {
    const struct {
        const char* relics;
        const char* blows;
        double luck;
        bool copied;
    } cases[] = {
        {"twinseal", "S", 0.019, true},      {"twinseal", "S", 0.02, false},          {"twinseal", "SX", 0, false},
        {"twinseal phoenix", "SX", 0, true}, {"twinseal cornerstone", "SX", 0, true}, {"", "S", 0, false},
    };
    // Named `chance` because a binding called `luck` would hide the fixture's member, which the
    // loop has to set. The copy needs luck below 0.02 and a sword that is whole at the end: "SX"
    // loses it unless phoenix or cornerstone saves the sword.
    for (const auto& [relics, blows, chance, copied] : cases) {
        Restart(relics);
        luck = chance;
        Strike(blows);
        EXPECT_EQ(sword.effects.duplicateRequested, copied) << relics << ' ' << blows << ' ' << chance;
    }
}

TEST_F(StrikeTest, TheReceiptListsTheOutcomeAndThenEachRelic) {
    Restart("twinseal bell coin firstseal");
    Strike("G");
    // The order is that of the rules, not of the relics in Restart. Each line starts at the value
    // where the last one ended: 800 + 100 = 900, then two grades multiply the 800 alone by 2.25,
    // which with the 100 makes 1900, then x1.2 makes 2280.
    EXPECT_THAT(sword.effects.procs,
                ElementsAre(FieldsAre("", "大吉", "", 320, 800), FieldsAre("coin", "+100 G", "", 800, 900),
                            FieldsAre("firstseal", "+2", "", 900, 1900), FieldsAre("bell", "×1.2", "", 1900, 2280),
                            FieldsAre("twinseal", "复制", "", 2280, 2280)));
    EXPECT_TRUE(sword.effects.duplicateRequested);
    // Of the four relics just twinseal asks for chance.
    EXPECT_EQ(draws, 1);
}

TEST_F(StrikeTest, PrimingShowsAnInheritanceOnce) {
    Restart("dawnsheath holy");
    Strike("GGGGGX|");
    // The seven grades are holy's three and dawnsheath's four. They were already counted when the
    // sword came up, so the value before and after is the same 5468; the call reports them once,
    // and a second call returns nothing.
    EXPECT_THAT(RodedEconomy::PrimeSword(sword, run, balance),
                testing::Optional(FieldsAre("holy", "继承 7 级和 7 点狂热", "dawnsheath", 5468, 5468)));
    EXPECT_FALSE(RodedEconomy::PrimeSword(sword, run, balance));
}

TEST_F(StrikeTest, AWardLeavesAllButTheStreaks) {
    Restart("cornerstone");
    Strike("SS");
    sword.effects.wardArmed = true;
    Strike("X");
    EXPECT_EQ(sword.value, 720);
    EXPECT_EQ(sword.lastOutcome, RodedOutcome::Success);
    EXPECT_EQ(sword.effects.successStreak, 0);
    // The ward must act before cornerstone. In the other order cornerstone would spend its use on
    // a blow that the ward was there to stop.
    EXPECT_EQ(sword.effects.cornerstoneUses, 0);
    EXPECT_FALSE(sword.effects.wardArmed);
}

TEST_F(StrikeTest, AGreatSuccessAtTheCapStillMultiplies) {
    // Caps the grade but not the factor: S makes 480 at grade 1, and G then makes 480 x 2.5 = 1200
    // with the grade unchanged.
    balance.maxGrade = 1;
    Strike("SG");
    EXPECT_EQ(sword.grade, 1);
    EXPECT_EQ(sword.value, 1200);
}

TEST_F(StrikeTest, MilestonesPassedWithoutTheIdolNeverPay) {
    Strike("SSSS");
    // Placed straight into the slot, because a Restart would also renew the sword. Grade 4 was
    // already reached without the idol, so reaching it again pays no bonus: 1620, where a sword
    // that had the idol throughout gets 1863.
    run.relics[0] = {"idol", 1};
    Strike("DS");
    EXPECT_EQ(sword.value, 1620);
}

TEST_F(StrikeTest, AMultiplierOfZeroLeavesASwordThatCanBeSaved) {
    Restart("coin");
    // Converting coin's gold into a flat part by dividing by this zero would give an infinity, and
    // a run with a number that is not finite is refused by the save validation.
    sword.effects.multiplier = 0;
    Strike("SG");
    EXPECT_EQ(sword.value, 0);
    EXPECT_TRUE(std::isfinite(sword.effects.flat));
}

TEST_F(StrikeTest, AnOldSwordIsMigratedOnce) {
    sword.strikes = 1;
    sword.lastOutcome = RodedOutcome::Hold;
    sword.effects.brace = 1;
    RodedEconomy::RefreshValue(sword, run, balance);
    // The second call must find the sword migrated already; otherwise brace would go on to 3.
    RodedEconomy::RefreshValue(sword, run, balance);
    EXPECT_EQ(sword.effects.brace, 2);
    EXPECT_EQ(sword.effects.previousOutcome, RodedOutcome::Hold);
}

TEST_F(StrikeTest, AFeverRunsItsTimeAndEndsWithItsReward) {
    Restart("everwick redglass headless");
    sword.effects.charge = 9;
    EXPECT_FALSE(RodedEconomy::StartFever(sword, run, 10));
    // Lasts 7 s, the basic 4 with 1 from redglass and 2 from everwick, so it ends at 17.
    ASSERT_TRUE(StartFeverAt(10));
    EXPECT_EQ(sword.effects.charge, 0);
    EXPECT_FALSE(StartFeverAt(11));

    EXPECT_EQ(RodedReworkRules::FeverAge(sword.effects, 10), 0);
    // The age is counted back from the end as if the fever lasted 4 s: with 0.2 s left it is 3.8,
    // not 6.8. At the start that would be -3, so it is held at 0.
    EXPECT_NEAR(RodedReworkRules::FeverAge(sword.effects, 16.8f), 3.8f, 1e-4f);
    EXPECT_FALSE(RodedReworkRules::FeverVisible(sword.effects, 16.9f));
    // No longer visible at 16.9, yet not over: the reward must wait for 17.
    EXPECT_FALSE(RodedEconomy::FinishFever(sword, run, balance, 16.9f));
    EXPECT_TRUE(RodedEconomy::FinishFever(sword, run, balance, 17));
    // The reward is paid once, however often the end is asked for.
    EXPECT_FALSE(RodedEconomy::FinishFever(sword, run, balance, 18));
    EXPECT_EQ(sword.effects.feverEndBonus, 1);
    EXPECT_EQ(sword.value, 480);
}

TEST_F(StrikeTest, RelicsLengthenTheFeverAndRewardItsEnd) {
    const struct {
        const char* relics;
        const char* feverBlows;
        float seconds;
        bool ends;
        int bonus;
    } cases[] = {
        {"", "", 4, true, 0},         {"redglass", "", 5, true, 0},   {"everwick", "", 6, true, 0},
        {"headless", "", 4, true, 1}, {"headless", "x", 4, false, 0},
    };
    for (const auto& [relics, feverBlows, seconds, ends, bonus] : cases) {
        Restart(relics);
        ASSERT_TRUE(StartFeverAt(10));
        Strike(feverBlows);
        EXPECT_FALSE(RodedEconomy::FinishFever(sword, run, balance, 9.99f + seconds)) << relics << ' ' << feverBlows;
        // With "x" the sword breaks during the fever, so there is no end to reward, even with
        // headless.
        EXPECT_EQ(RodedEconomy::FinishFever(sword, run, balance, 10 + seconds), ends) << relics << ' ' << feverBlows;
        EXPECT_EQ(sword.effects.feverEndBonus, bonus) << relics << ' ' << feverBlows;
        // The sword starts at grade 0 and is given no blow that raises it, so its grade is the
        // bonus itself.
        EXPECT_EQ(sword.grade, bonus) << relics << ' ' << feverBlows;
    }
}

// The grade that a fever's end gives is worth as much as one struck: the factors of the new grade apply at once.
TEST_F(StrikeTest, TheGradeOfAFeversEndIsValuedInFull) {
    const struct {
        const char* relics;
        const char* blows;
        int tributes;
        int grade;
    } cases[] = {
        {"headless blackstone", "SSSSSSS", 0, 8},
        {"headless dragonseal", "GGGGGS", 0, 12},
        {"headless hearth", "SS", 3, 3},
        {"headless thorn token", "", 0, 1},
    };
    for (const auto& [relics, blows, tributes, grade] : cases) {
        Restart(relics);
        Strike(blows);
        run.successfulTributes = tributes;
        ASSERT_TRUE(StartFeverAt(10));
        ASSERT_TRUE(RodedEconomy::FinishFever(sword, run, balance, 14));
        EXPECT_EQ(sword.grade, grade) << relics;

        // Values a copy afresh and expects the same number. If FinishFever left out a factor of
        // the new grade, the value would jump at the next refresh. The peak has to follow as well.
        SwordState revalued = sword;
        RodedEconomy::RefreshValue(revalued, run, balance);
        EXPECT_EQ(sword.value, revalued.value) << relics;
        EXPECT_EQ(sword.effects.peak, revalued.value) << relics;
    }
    Restart("headless blackstone");
    Strike("SSSSSSS");
    ASSERT_TRUE(StartFeverAt(10));
    RodedEconomy::FinishFever(sword, run, balance, 14);
    // A fixed number besides the comparison above, which would also pass if both ways of valuing
    // left out the same factor.
    EXPECT_EQ(sword.value, 10662);
}

TEST_F(StrikeTest, RelicsQuickenTheHammer) {
    const struct {
        const char* relics;
        bool fever;
        // Bonuses add up and do not multiply: speed and bellows in a fever make 1 + 0.15 + 0.3 =
        // 1.45, where a product would give 1.495. bellows counts in a fever, loop outside it,
        // speed in both.
        float speed;
    } cases[] = {
        {"", true, 1},
        {"speed", false, 1.15f},
        {"bellows", true, 1.3f},
        {"bellows", false, 1},
        {"loop", false, 1.2f},
        {"loop", true, 1},
        {"speed bellows loop", true, 1.45f},
        {"speed bellows loop", false, 1.35f},
    };
    for (const auto& [relics, fever, speed] : cases) {
        Restart(relics);
        EXPECT_FLOAT_EQ(RodedReworkRules::Speed(run, fever), speed) << relics << ' ' << fever;
    }
}

TEST_F(StrikeTest, ANewSwordTakesItsLineFromItsSerialUnlessItIsGivenOne) {
    const struct {
        int serial;
        SwordLineage lineage;
        // Without a lineage the serials 1, 2, 3, 4 give 0, 1, 2, 0. Serial 0 gives 1, so the
        // remainder of -1, which is negative in C++, must not reach the sword. Given numbers are
        // brought into range too: parent 5 becomes 2 and branch 3 becomes 1.
        int parent;
        int branch;
    } cases[] = {
        {1, {}, 0, 0},
        {2, {}, 1, 0},
        {3, {}, 2, 0},
        {4, {}, 0, 0},
        {0, {}, 1, 0},
        {7, {.parent = 5}, 2, 0},
        {7, {.branch = 3}, 0, 1},
        {7, {.parent = 1, .branch = -1}, 1, 0},
    };
    for (const auto& [serial, lineage, parent, branch] : cases) {
        sword.Renew(serial, &balance, lineage);
        EXPECT_EQ(sword.visualParent, parent) << serial;
        EXPECT_EQ(sword.visualBranch, branch) << serial;
    }
}

TEST_F(StrikeTest, ARenewedSwordKeepsOnlyWhereItLies) {
    Strike("SSSSS");
    sword.broken = sword.noviceReachedFive = sword.noviceRewindUsed = sword.rewindNextStrikeProtected = true;
    sword.place = SwordState::Place::Rack;
    sword.supplyLandingSlot = 2;
    // Passes no balance, and the value and peak must still come out at the base of 320.
    sword.Renew(9, nullptr, {.seafood = true});
    EXPECT_EQ(sword.place, SwordState::Place::Rack);
    EXPECT_EQ(sword.supplyLandingSlot, 2);
    EXPECT_EQ(sword.lastOutcome, RodedOutcome::Success);
    EXPECT_EQ(sword.serial, 9);
    EXPECT_TRUE(sword.seafood);
    EXPECT_EQ(sword.grade + sword.strikes + sword.effects.successStreak, 0);
    EXPECT_FALSE(sword.broken || sword.noviceReachedFive || sword.noviceRewindUsed || sword.rewindNextStrikeProtected);
    EXPECT_EQ(sword.value, 320);
    EXPECT_EQ(sword.effects.peak, 320);
}

TEST_F(StrikeTest, APlainSwordCoolsInThreeBlowsUnlessThePassWarmsIt) {
    sword.heated = true;
    Strike("H");
    EXPECT_NEAR(sword.RodedHeat(), 0.37f, 0.005f);
    Strike("HH");
    EXPECT_EQ(sword.RodedHeat(), 0);
    // Warms a sword that three blows had cooled to 0, at once and without a blow. The next blow
    // brings it back to 0.
    sword.SetPassHeating(true);
    EXPECT_EQ(sword.RodedHeat(), 0.55f);
    Strike("S");
    EXPECT_EQ(sword.RodedHeat(), 0);
}

}  // namespace
}  // namespace Quorvane
