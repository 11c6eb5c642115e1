#pragma once

#include "localization/localization.h"
#include "model/rules/economy.h"
#include "model/rules/enhancement_balance.h"
#include "model/rules/strike.h"
#include "model/rules/sword_state.h"
#include "model/run/campaign.h"
#include "save_fixture.h"

namespace Quorvane {

/// A new sword on day 1 of a run without relics. The items are the shipped ones, but the quotas and the break curve
/// are fixed here, so that tuning the game breaks no test.
class RulesFixture : public SaveFixture {
protected:
    RulesFixture() {
        RodedEconomyData data = RodedEconomy::Data();
        data.config.quotas = {1800, 2000, 2500};
        data.config.endlessGrowth = 1.2;
        data.config.breakCurve = {0.2};
        RodedEconomy::Adopt(std::move(data));
        Restart();
    }

    /// A new run and a new sword, with the relics that `ids` names between spaces.
    void Restart(std::string_view ids = {}) {
        run = {};
        run.BeginRound();
        for (RodedRelic& slot : run.relics) {
            const std::string_view id = ids.substr(0, ids.find(' '));
            slot = {std::string(id), id.empty() ? 0 : 1};
            ids.remove_prefix(std::min(ids.size(), id.size() + 1));
        }
        NewSword();
    }

    void NewSword() { sword.Renew(1, &balance); }

    /// A blow for each letter: X breaks, D damages, H holds, S succeeds and G is a great success. Lower case is in
    /// fever, and a bar takes a new sword.
    void Strike(std::string_view blows) {
        for (const char blow : blows) {
            if (blow == '|') {
                NewSword();
                continue;
            }
            const auto outcome = static_cast<RodedOutcome>(std::string_view("XDHSG").find(std::toupper(blow)));
            RodedEconomy::Apply(sword, outcome, run, balance, Draw(), std::islower(blow) != 0);
        }
    }

    RandomDraw Draw() {
        return [this] {
            ++draws;
            return luck;
        };
    }

    void BeginDay(int day) {
        run.round = day;
        run.BeginRound();
    }

    /// The refusal with this key, which the string tables must hold.
    static Refusal Refused(std::string_view key) {
        EXPECT_NE(RodedLocalization::T(key), key);
        return RodedLocalization::T(key);
    }

    RodedEnhancementBalance balance;
    RodedCampaign run;
    SwordState sword;

    /// What every draw gives, and how many there have been.
    double luck = 0;
    int draws = 0;
};

}  // namespace Quorvane
