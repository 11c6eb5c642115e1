/*
 * Turns a campaign into the texts, portrait and credits that the result screens draw. The
 * constructor does all of it and keeps no reference to the run, so later changes show only in a
 * newly built page.
 */
#include "dragon/result/result_page.h"

#include <fmt/format.h>

#include "dragon/displays/round_calendar.h"
#include "engine/core/data/record.h"
#include "engine/core/io/resources.h"
#include "localization/localization.h"
#include "model/progress/codex.h"
#include "model/rules/enhancement_balance.h"
#include "model/run/campaign.h"
#include "model/settings/game_identity.h"
#include "widgets/portraits/form_portraits.h"

namespace Quorvane {
namespace {

// Months and days are padded to two digits, so 7 April reads 04.07.
std::string BrandLine(const RodedCampaign& run) {
    const Date first = RodedRoundCalendar::FirstDay;
    const Date last = RodedRoundCalendar::DateForRound(run.ContractDeadline());
    return fmt::format("{}   /   {:02}.{:02} — {:02}.{:02}", RodedGameIdentity::DisplayName, first.month, first.day,
                       last.month, last.day);
}

// Gives null for a form that the codex does not list.
std::shared_ptr<Texture> PortraitOf(int formId) {
    const auto entries = RodedCodex::Entries();
    const auto entry = std::ranges::find(entries, formId, &RodedCodexEntry::id);
    return entry == entries.end() ? nullptr : RodedCodex::Picture(*entry);
}

}  // namespace

ResultPage::ResultPage(const RodedCampaign& run, std::shared_ptr<Font> font)
    : font(std::move(font)),
      textVersion(RodedLocalization::Version()),
      brandLine(BrandLine(run)),
      bestSword(run.Record.BestSword()),
      endingSword(PortraitOf(run.Record.bestAppearance)) {
    // Rows hold a text key that is translated when drawn. The key is only a view, so it must
    // outlive the page, as these literals do.
    const ResultRow gold{"result.gold", RodedEnhancementBalance::Money(run.Record.goldEarned) + " G"};
    wonRows = {{{"ending.time", run.Record.Duration()},
                gold,
                {"ending.tributes", fmt::format("{} / {}", run.successfulTributes, run.round)},
                {"ending.anger", fmt::format("{} / {}", run.missedTributes, RodedCampaign::kFatalAnger)}}};
    // The time must stay first, because DrawDeathRecord sets the best sword right after it.
    lostRows = {{{"result.time", run.Record.Duration()},
                 gold,
                 {"result.credits", std::to_string(run.Record.swordCreditsEarned)},
                 {"result.round", std::to_string(run.round)}}};
    // Without the resource the credits stay empty, and their lines are not drawn.
    if (const auto settings = Resources::LoadOptional<StudioCredits>("Zerur/StudioCredits")) {
        credits = *settings;
    }
}

}  // namespace Quorvane
