/*
 * Makes a whole pad out of two pages, the front one for the day shown and the back one for the day
 * after. Refresh notes a visit of the merchant, starts a tear when the day has moved on by one,
 * and brings the texts up to date. Update then plays the tear, and at its end ResetPage lays the
 * same front page flat again, now as the new day. The pages are rewritten only when the stamp of
 * their inputs changes.
 */
#include "dragon/displays/tear_calendar.h"

#include "dragon/displays/round_calendar.h"
#include "dragon/merchant/ghost_merchant.h"
#include "engine/core/time.h"
#include "engine/text/world_text.h"
#include "localization/localization.h"
#include "model/rules/economy.h"
#include "model/run/campaign.h"

namespace Quorvane::inline Art {
namespace {

using RodedLocalization::F;
using RodedLocalization::T;

constexpr int kMerchantPeriod = 3;
constexpr std::array<std::string_view, kMerchantPeriod> kMerchantKeys{
    "calendar.merchant_today", "calendar.merchant_tomorrow", "calendar.merchant_after_tomorrow"};

constexpr float kMonthWidth = 0.54f;
constexpr float kDayWidth = 0.49f;
constexpr float kLineWidth = 0.58f;

constexpr float kShortestTear = 0.5f;
constexpr float kLiftDegrees = 68;
constexpr float kDropRoll = -7;
constexpr Vector3 kDrop{0.07f, -0.78f, -0.34f};

bool Survived(const RodedCampaign* run) {
    return run && (run->contractCleared || run->endless);
}

// An empty list of offers does not count as sold out, and offers from an earlier round do not
// count at all.
bool MerchantHasFinished(const RodedCampaign& run) {
    const bool soldOut = !run.merchantOffers.empty() && !RodedGhostMerchant::HasUnsoldGoods(run);
    return run.merchantRound == run.round && (soldOut || run.settled);
}

}  // namespace

int RodedTearCalendar::CompletedDays(const RodedCampaign* run) {
    // Day 5 counts as 4 completed days until it is settled, and then as 5.
    return run ? std::max(0, run->round - (run->settled ? 0 : 1)) : 0;
}

std::string RodedTearCalendar::CounterMessage(const RodedCampaign* run, int round) {
    if (Survived(run)) {
        // Survived is false without a run, so the run can be read here. A page for another day
        // counts the days before it: the page for day 31 says 30.
        return F("calendar.survived_days", round == run->round ? CompletedDays(run) : std::max(0, round - 1));
    }
    return F("calendar.remaining_days", std::max(0, RodedRoundCalendar::LastRound(run) - round));
}

int RodedTearCalendar::DaysUntilMerchant(int round) {
    // Rounds 1, 2 and 3 give 2, 1 and 0. The outer remainder turns the 3 of a merchant's day into
    // 0, which keeps the result a valid index for kMerchantKeys.
    return (kMerchantPeriod - std::max(1, round) % kMerchantPeriod) % kMerchantPeriod;
}

const std::string& RodedTearCalendar::MerchantMessageForRound(int round) {
    return T(kMerchantKeys.at(DaysUntilMerchant(round)));
}

const std::string& RodedTearCalendar::MerchantMessage(const RodedCampaign* run, const RodedGhostMerchant* merchant,
                                                      bool seenToday) {
    const int round = run ? run->round : 1;
    // On his day he counts as departed once he is not visiting and has either been seen today or
    // finished his business. Before that the line still announces him.
    const bool departed = RodedCampaign::IsMerchantRound(round) && !(merchant && merchant->Visiting()) &&
                          (seenToday || MerchantHasFinished(*run));
    return departed ? T("calendar.merchant_departed") : MerchantMessageForRound(round);
}

void RodedTearCalendar::OnCreate() {
    typography.CaptureHierarchy(GetTransform());
    rest = pagePivot ? pagePivot->LocalPose() : Pose{};
    // The search includes inactive objects, so he is found even if he is switched off at this
    // moment.
    merchant = FindComponent<RodedGhostMerchant>(Search::IncludeInactive);
}

void RodedTearCalendar::OnDisable() {
    ResetPage();
    // With 0 here, the next Refresh lays out its day without a tear, however the day has changed
    // in between. Dropping the stamp makes it write the texts again.
    displayedRound = 0;
    lastPages.reset();
}

void RodedTearCalendar::Refresh(int round, bool animate) {
    if (Run() && merchant && merchant->Visiting()) {
        // The round is kept after he leaves, which is how WritePages can tell that he has already
        // been here today.
        seenMerchantRound = merchant->VisibleRound();
    }
    if (std::max(1, round) != displayedRound) {
        TurnTo(std::max(1, round), animate);
    }
    WritePages();
}

void RodedTearCalendar::TurnTo(int round, bool animate) {
    const int before = std::exchange(displayedRound, round);
    // Going from day 4 to 5 tears the page; going to 6 or back to 3 just shows it. A change during
    // a tear ends that tear at once. While it runs, frontRound stays on the old day.
    if (animate && before > 0 && round - 1 == before && !tearing) {
        tearing = true;
        ++tearCount;
    } else {
        ResetPage();
    }
}

void RodedTearCalendar::Update() {
    if (!tearing) {
        return;
    }
    elapsed += Time::UnscaledDelta();
    // A tear lasts at least half a second, which also keeps a duration of 0 out of the division.
    if (const float progress = elapsed / std::max(tearDuration, kShortestTear); progress < 1) {
        PosePage(progress);
    } else {
        // ResetPage has to come first, because WritePages goes by the tearing flag and the front
        // round that it sets.
        ResetPage();
        WritePages();
    }
}

void RodedTearCalendar::PosePage(float progress) const {
    // The three phases overlap: at the default 2.4 seconds the curl ends at 0.72, the lift runs
    // from 0.29 to 1.44, and the drop from 1.32 to 2.28. At a progress of 0 all are 0, so
    // ResetPage uses that for the flat page.
    const float curl = SmoothStep(InverseLerp(0, 0.3f, progress));
    const float lift = SmoothStep(InverseLerp(0.12f, 0.6f, progress));
    const float drop = SmoothStep(InverseLerp(0.55f, 0.95f, progress));
    for (const Handle<MeshRenderer> sheet : curlingPages) {
        if (sheet) {
            sheet->SetBlendWeight(0, curl * kFullBlendWeight);
        }
    }
    if (pagePivot) {
        pagePivot->SetLocalPose({rest.position + kDrop * drop,
                                 rest.rotation * Quaternion::Euler(lift * kLiftDegrees, 0, drop * kDropRoll)});
    }
}

void RodedTearCalendar::ResetPage() {
    tearing = false;
    elapsed = 0;
    frontRound = displayedRound;
    PosePage(0);
}

void RodedTearCalendar::WritePages() {
    const RodedCampaign* run = Run();
    const std::string& merchantLine = MerchantMessage(run, merchant.Get(), run && run->round == seenMerchantRound);
    // The merchant's line is compared by its address, and a change of its wording with the
    // language is caught by the version. The tearing flag must be part of the stamp, since
    // SetLabel also decides by it whether the back page's texts are drawn.
    const PageStamp stamp{.displayed = displayedRound,
                          .front = frontRound,
                          .campaign = run ? run->round : 0,
                          .deadline = RodedRoundCalendar::LastRound(run),
                          .language = RodedLocalization::Version(),
                          .survived = Survived(run),
                          .settled = run && run->settled,
                          .tearing = tearing,
                          .mirror = matchNextPageTextStyle,
                          .merchant = &merchantLine};
    if (std::exchange(lastPages, stamp) == stamp) {
        return;
    }
    ++pageRefreshCount;
    const Page& backStyle = matchNextPageTextStyle ? front : back;
    // During a tear the back page already shows the new day, and the front keeps the old texts as
    // it falls. Afterwards the front takes the new day over and the back moves on to tomorrow, for
    // which the merchant cannot have departed yet.
    if (tearing) {
        SetPage(back, backStyle, displayedRound, merchantLine);
    } else {
        const int tomorrow = RodedEconomy::Increment(displayedRound);
        SetPage(front, front, frontRound, merchantLine);
        SetPage(back, backStyle, tomorrow, MerchantMessageForRound(tomorrow));
    }
}

void RodedTearCalendar::SetPage(const Page& page, const Page& style, int round, std::string_view merchantLine) {
    const Date date = RodedRoundCalendar::DateForRound(round);
    SetLabel(page.month, style.month, RodedRoundCalendar::MonthName(date), kMonthWidth);
    SetLabel(page.day, style.day, std::to_string(date.day), kDayWidth);
    SetLabel(page.merchant, style.merchant, merchantLine, kLineWidth);
    SetLabel(page.remaining, style.remaining, CounterMessage(Run(), round), kLineWidth);
}

void RodedTearCalendar::SetLabel(Handle<WorldText> label, Handle<WorldText> style, std::string_view text,
                                 float width) const {
    if (label) {
        // The style comes first and the text second, because the fit to the width depends on both.
        typography.ApplyTypography(label.Get(), style.Get(), true);
        label->text = text;
        typography.FitWidth(label.Get(), width, label->characterSize, style.Get());

        // The next page is hidden until this one lifts, and each of its texts would cost a draw.
        label->forcedOff = !tearing && pagePivot && !label->GetTransform().IsUnder(pagePivot.Get());
    }
}

}  // namespace Quorvane::inline Art
