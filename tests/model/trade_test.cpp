/*
 * Exercises a run's trade from end to end: relics bought with sword credits, rerolls and merchant
 * goods paid from the wallet, and consumables used on a sword. The tests share the fixture's
 * `run`, `sword` and `balance`, put a run into a known state with Restart (the relics held) and
 * BeginDay, then call the model directly. An empty Refusal means the call was accepted; otherwise
 * it carries the key of the reason, so the order in which the model checks its conditions is
 * tested too. Where goods are drawn, a test gathers many draws and compares the resulting set.
 */
#include <set>

#include "rules_fixture.h"

namespace Quorvane {
namespace {

using testing::ElementsAre;

class TradeTest : public RulesFixture {
protected:
    // Gathers the union of 1500 draws and leaves the last one in `run.offers`. Tests that compare
    // the result for equality need enough draws for the rarest eligible relic to turn up at least
    // once, so a lower count can make them fail.
    std::set<std::string> EverOffered() {
        std::set<std::string> ids;
        for (int i = 0; i < 1500; ++i) {
            run.GenerateOffers();
            for (const RodedOffer& offer : run.offers) {
                ids.insert(offer.id);
            }
        }
        return ids;
    }

    /// The ids of the catalogue's relics that pass `test`.
    static std::set<std::string> Relics(const std::function<bool(const RodedItemDefinition&)>& test) {
        std::set<std::string> ids;
        // Consumables share the catalogue with relics, so they are dropped before `test` is asked.
        for (const RodedItemDefinition* item : RodedEconomy::ItemsWhere(
                 [&](const RodedItemDefinition& item) { return !item.consumable && test(item); })) {
            ids.insert(item->id);
        }
        return ids;
    }

    // Keeps the order of the stall, so a position here is also the index that PurchaseMerchant
    // takes.
    std::vector<std::string> Goods() const {
        std::vector<std::string> ids;
        std::ranges::transform(run.merchantOffers, std::back_inserter(ids), &RodedMerchantOffer::id);
        return ids;
    }

    Refusal Use(std::string_view id, bool fever = false) { return run.UseConsumable(id, &sword, balance, fever); }
};

TEST_F(TradeTest, TheStarterChoiceIsFreeAndClosesTheShop) {
    ASSERT_TRUE(run.OpenStarterRelics([] { return 1.0; }));
    EXPECT_EQ(run.Reroll(), Refused("starter.no_reroll"));
    EXPECT_EQ(run.Purchase(1), std::nullopt);
    EXPECT_TRUE(run.Owns("shard"));
    // Taking one offer marks the others sold as well, so the first one is refused next although
    // nobody bought it.
    EXPECT_TRUE(std::ranges::all_of(run.offers, &RodedOffer::sold));
    EXPECT_EQ(run.Purchase(0), Refused("ui.144f266455"));
    EXPECT_FALSE(run.OpenStarterRelics());
}

TEST_F(TradeTest, OffersRespectDayOwnershipAndUnlocks) {
    Restart("seal");
    BeginDay(2);
    for (const std::string& id : EverOffered()) {
        const RodedItemDefinition& item = *RodedEconomy::Item(id);
        // This checks one direction: nothing outside the rules is offered on day 2. That
        // everything permitted does turn up is checked by the equalities on day 20.
        EXPECT_TRUE(id != "seal" && item.min <= 2 && item.rarity < 2 && item.unlock.empty() && !item.consumable) << id;
    }
    BeginDay(20);
    run.unlockedRelics = {"everwick"};
    // By day 20 the limits on day and rarity shut nothing out, so the expected set names just two
    // conditions: not owned, and either without an unlock or unlocked in this run.
    EXPECT_EQ(EverOffered(), Relics([](const RodedItemDefinition& item) {
                  return item.id != "seal" && (item.unlock.empty() || item.id == "everwick");
              }));
    // A permanent unlock counts like one made in the run. With the hook agreeing to whatever id it
    // is given, the owned relic alone stays out.
    RodedEconomy::PermanentUnlock = [](std::string_view) { return true; };
    EXPECT_EQ(EverOffered(), Relics([](const RodedItemDefinition& item) { return item.id != "seal"; }));
}

TEST_F(TradeTest, ARelicNeedsCreditsAndASlot) {
    // Eight relics fill the slots, which is what the refusal for a full inventory below depends
    // on.
    Restart("grudge seal coin hold repair rage shard spark");
    BeginDay(2);
    run.offers = {{.id = "nail"}, {.id = "seal"}, {.id = "ward"}};
    run.grudgeTickets = 5;
    // The list has three offers, so index 3 is just past its end and must be refused rather than
    // read.
    EXPECT_EQ(run.Purchase(3), Refused("ui.144f266455"));
    EXPECT_EQ(run.Purchase(2), Refused("ui.consumables_merchant"));
    EXPECT_EQ(run.Purchase(1), Refused("ui.45d3f7fb8f"));
    EXPECT_EQ(run.Purchase(0), Refused("ui.54cab2f433"));
    // Exactly the price, no more. The answer changes from the credits to the full inventory, which
    // shows that credits are checked before slots, and the purchase below must then leave 0.
    run.swordCredits = RodedEconomy::Item("nail")->price;
    EXPECT_EQ(run.Purchase(0), Refused("template.inventory_full"));

    // This frees the slot that the purchase needs, and the five grudge tickets go with the relic.
    ASSERT_TRUE(run.RemoveRelic(0));
    EXPECT_EQ(run.grudgeTickets, 0);
    // With `true` this offer is refused even though there are credits and a slot. The refusal must
    // not use up the offer, since the ordinary purchase on the next line still succeeds.
    EXPECT_EQ(run.Purchase(0, true), Refused("tap.rules.relic_purchase_unavailable"));
    EXPECT_EQ(run.Purchase(0), std::nullopt);
    EXPECT_EQ(run.swordCredits, 0);
    EXPECT_EQ(run.Purchase(0), Refused("ui.8a75608b01"));

    run.RemoveRelic(1);
    // The credits stand at 0 here, so an offer claimed with `true` costs none. It is marked as
    // claimed and the relic is owned at once.
    EXPECT_EQ(run.Purchase(1, true), std::nullopt);
    EXPECT_TRUE(run.offers[1].adRewardClaimed && run.Owns("seal"));
}

TEST_F(TradeTest, RerollsAreFreeByPassAndVoucherAndThenGrowDearer) {
    Restart("voucher");
    run.shopping = true;
    // Exactly the sum of the three paid rerolls, 2633, so the wallet ends at 0 and a sixth reroll
    // has to fail.
    run.wallet = 270 + 675 + 1688;
    run.BindAdPass(1);
    ASSERT_TRUE(run.TryUnlockAdPass());
    // Voucher and pass give one free reroll apiece. After that each price is 2.5 times the last:
    // 270, then 675, then 1687.5 rounded to 1688.
    for (const double price : {0, 0, 270, 675, 1688}) {
        // The identity is compared because a new draw may hold the same relic in the same place,
        // which its id could not tell apart from no reroll.
        const Identity offer = run.offers[0].identity;
        EXPECT_EQ(run.RerollPrice(), price);
        EXPECT_EQ(run.Reroll(), std::nullopt);
        EXPECT_NE(run.offers[0].identity, offer);
    }
    EXPECT_EQ(run.wallet, 0);
    EXPECT_EQ(run.Reroll(), Refused("ui.7eb18d1c94"));

    BeginDay(2);
    // A new day brings back one free reroll and starts the growth again, so the next price is 300
    // and does not go on from 1688.
    EXPECT_EQ(run.Reroll(), std::nullopt);
    EXPECT_EQ(run.RerollPrice(), 300);
}

TEST_F(TradeTest, TheMerchantsStallGrows) {
    BeginDay(3);
    // On day 3 three places are fixed and the second is drawn from three goods, hence the choice
    // in the matcher.
    EXPECT_THAT(Goods(), ElementsAre("sword", testing::AnyOf("seafood", "worldtree", "funerary"), "ward", "rewind"));
    BeginDay(4);
    // Index 0 held a sword on day 3, but the stall is not open to a purchase on the day after.
    EXPECT_EQ(run.PurchaseMerchant(0, true), Refused("ui.fbd996041d"));

    Restart("ghostledger silverpermit");
    BeginDay(15);
    EXPECT_EQ(Goods().size(), 8U);
    EXPECT_EQ(run.merchantOffers[0].stock, 6);
    EXPECT_EQ(run.merchantOffers[1].grade, 4);
    EXPECT_THAT(Goods()[2], testing::AnyOf("ward", "rewind"));
    EXPECT_THAT(Goods(), testing::Not(testing::Contains("oblivion")));
}

TEST_F(TradeTest, EveryKindOfGoodsThatTheStallMayHoldIsKnownBeforehand) {
    const std::vector<RodedMerchantOffer> kinds = RodedCampaign::EveryKindOfMerchantGoods();
    const auto known = [&](const RodedMerchantOffer& offer) {
        return std::ranges::any_of(kinds, [&](const RodedMerchantOffer& kind) {
            // Swords must match in grade as well, since a grade makes a different kind of sword.
            // For other goods the id is enough.
            return kind.id == offer.id && (!offer.IsSword() || kind.grade == offer.grade);
        });
    };
    std::set<std::string> seen;
    // No relics and both relics, over ten days from 3 to 30 with 40 stalls each, make 2 * 10 * 40
    // = 800 stalls.
    for (const char* relics : {"", "ghostledger silverpermit"}) {
        Restart(relics);
        for (int day = 3; day <= 30; day += 3) {
            BeginDay(day);
            for (int visit = 0; visit < 40; ++visit) {
                // Emptied first, so that what is checked comes from this draw and not from the one
                // before.
                run.merchantOffers.clear();
                run.PrepareMerchantStock();
                for (const RodedMerchantOffer& offer : run.merchantOffers) {
                    EXPECT_TRUE(known(offer)) << offer.id << " at grade " << offer.grade << " on day " << day;
                    seen.insert(fmt::format("{} {}", offer.id, offer.IsSword() ? offer.grade : 0));
                }
            }
        }
    }
    // Without this the test would also pass if the stalls were empty, because the inner loop would
    // then check nothing.
    EXPECT_GE(seen.size(), 10U);
}

TEST_F(TradeTest, RelicsWidenTheStallFromTheNextVisit) {
    // Against the plain stall of 4 goods, one relic adds two goods and leaves the first sword's 2
    // units, while the other leaves the goods and doubles the units to 4.
    const struct {
        const char* relics;
        std::size_t goods;
        int plainSwords;
    } cases[] = {{"", 4, 2}, {"ghostledger", 6, 2}, {"silverpermit", 4, 4}};
    for (const auto& [relics, goods, plainSwords] : cases) {
        Restart(relics);
        // The relics are held before the day begins, because that is when the stall is stocked.
        BeginDay(3);
        EXPECT_EQ(Goods().size(), goods) << relics;
        EXPECT_EQ(run.merchantOffers[0].Remaining(), plainSwords) << relics;
    }
}

TEST_F(TradeTest, EachFurtherUnitCostsThreeTimesAsMuch) {
    BeginDay(3);
    // The first unit costs 1000 and leaves 2999, one short of the 3000 for the second. That
    // purchase is refused until the wallet is set to exactly 3000.
    run.wallet = 3999;
    EXPECT_EQ(run.PurchaseMerchant(0, false), Refused("ui.bbcd22dbca"));
    EXPECT_EQ(run.PurchaseMerchant(0, true), std::nullopt);
    EXPECT_EQ(run.PurchaseMerchant(0, true), Refused("ui.f3aeeb0c04"));
    run.wallet = 3000;
    EXPECT_EQ(run.PurchaseMerchant(0, true), std::nullopt);
    EXPECT_EQ(run.wallet, 0);
    // Both units are gone now, and the reason differs from the one for too little money although
    // the wallet is empty too.
    EXPECT_EQ(run.PurchaseMerchant(0, true), Refused("ui.e686ee9e12"));
    // One good has run out but others remain, so the stall as a whole does not count as sold out.
    EXPECT_FALSE(run.merchantSoldOut);
}

TEST_F(TradeTest, SomeGoodsWorkAsSoonAsBought) {
    BeginDay(3);
    run.merchantOffers = {{.id = "oblivion"}, {.id = "delivery"}, {.id = "chalk", .quantity = 2}};
    // Such goods act on purchase, so a reason against using one also stops the sale. The offer
    // stays in the stall and is bought below, once there are missed tributes to reduce.
    EXPECT_EQ(run.PurchaseMerchant(0, true), Refused("use.unavailable"));
    run.missedTributes = 2;
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(run.PurchaseMerchant(index, false), std::nullopt);
    }
    EXPECT_EQ(run.missedTributes, 1);
    // One purchase hands over the whole quantity of the offer, here two uses.
    EXPECT_EQ(run.Uses("chalk"), 2);
    EXPECT_TRUE(run.merchantSoldOut);
    BeginDay(4);
    EXPECT_EQ(run.SwordSupply(), 5);
}

TEST_F(TradeTest, ARefusedConsumableIsNotSpent) {
    EXPECT_EQ(Use("ward"), Refused("use.unavailable"));
    // Two uses of each, so that one accepted and one refused attempt leave exactly 1 and a refusal
    // that spent a use would show.
    for (const char* id : {"ward", "rewind", "chalk", "powder", "starshard"}) {
        run.AddUses(id, 2);
    }
    EXPECT_EQ(run.UseConsumable("chalk", nullptr, balance, false), Refused("use.need_sword"));
    EXPECT_EQ(Use("rewind"), Refused("use.rewind_control"));
    EXPECT_EQ(Use("ward", true), Refused("use.unavailable"));
    EXPECT_EQ(Use("powder", true), Refused("use.normal_only"));
    for (const auto& [id, again] :
         {std::pair{"ward", "use.unavailable"}, {"chalk", "use.already"}, {"powder", "use.already"}}) {
        EXPECT_EQ(Use(id), std::nullopt);
        EXPECT_EQ(Use(id), Refused(again));
        EXPECT_EQ(run.Uses(id), 1);
    }
    sword.effects.charge = 8;
    EXPECT_EQ(Use("starshard"), std::nullopt);
    EXPECT_EQ(sword.effects.charge, 10);
    EXPECT_EQ(Use("starshard"), Refused("use.normal_only"));
    // The charge has not changed since the last refusal, yet the reason has: the grade is checked
    // first.
    sword.grade = 99;
    EXPECT_EQ(Use("starshard"), Refused("ui.0427b1616c"));
}

// Whether a consumable may be used when the next blow cannot break anyway, and what it may not be used beside.
TEST_F(TradeTest, AConsumableIsRefusedWhereItsRuleSaysAndArmsOnlyItsOwnFlag) {
    struct Case {
        std::string_view id;
        bool fever;
        bool candle;
        Refusal answer;
    };
    for (const Case& test : std::vector<Case>{{"chalk", true, false, std::nullopt},
                                              {"powder", false, true, Refused("use.already")},
                                              {"ward", false, true, std::nullopt}}) {
        // Clears the flags left by the case before, which would otherwise count as armed in the
        // check below.
        sword.effects = {};
        sword.effects.candleArmed = test.candle;
        run.AddUses(test.id, 1);
        EXPECT_EQ(Use(test.id, test.fever), test.answer) << test.id;
        const bool armed = sword.effects.wardArmed || sword.effects.chalkArmed || sword.effects.powderArmed;
        // The flag has to agree with the answer both ways: an accepted use arms something, and a
        // refused one, like powder beside a candle, arms none of the three.
        EXPECT_EQ(armed, !test.answer) << test.id;
    }
}

}  // namespace
}  // namespace Quorvane
