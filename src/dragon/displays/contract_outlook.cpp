/*
 * Draws two centred lines on a panel, and only on a repaint while Visible finds the player at the
 * right station with nothing else going on. The lines come from caches that are keyed by the
 * values they show. Initialize has to supply the room first: until then Visible is false, and the
 * other methods, which read the room without a test, are not reached.
 */
#include "dragon/displays/contract_outlook.h"

#include "engine/gui/gui.h"
#include "model/rules/economy.h"
#include "model/rules/enhancement_balance.h"
#include "model/run/campaign.h"
#include "widgets/desktop_canvas.h"
#include "widgets/text/gold_currency.h"
#include "widgets/touch/mobile_input.h"
#include "workshop/interactable.h"
#include "workshop/play_gates.h"
#include "workshop/workshop.h"

namespace Quorvane {
namespace {

using Kind = OrnakRodedInteractable::Kind;
using RodedLocalization::F;

constexpr double kLetterDiscount = 0.9;

// The room's notices hang from 12% of the screen's height, which is never less than 129 of these units; the panel
// ends clear of them.
constexpr Vector2 kPanelSize{700, 100};
// The panel ends at 24 + 100 = 124, five units above that limit.
constexpr float kPanelTop = 24;
constexpr float kDayLineTop = kPanelTop + 7;
constexpr float kQuotaLineTop = kPanelTop + 45;
constexpr float kWidestQuota = 668;
constexpr int kSmallestQuota = 17;
constexpr Color kPanelColor{0.045f, 0.032f, 0.018f, 0.95f};
constexpr Color kDayColor{0.91f, 0.84f, 0.66f};
constexpr Color kLastDayColor{0.72f, 0.86f, 0.81f};

bool IsLastDay(const RodedCampaign& run) {
    // Stays true if the round passes the deadline; an endless run has no last day.
    return !run.endless && run.round >= run.ContractDeadline();
}

}  // namespace

void RodedContractOutlook::Initialize(Workshop& owner) {
    room = &owner;
}

bool RodedContractOutlook::Visible() const {
    // The test for a room has to stay first, since the others call through it.
    if (!room || RodedMobileInput::Enabled() || room->StartScreenActive() || room->TutorialActive() || room->Busy() ||
        room->IssuingSwords() || room->RunComplete() || PlayGates::MenuOpen()) {
        return false;
    }
    const OrnakRodedInteractable* station = room->FocusedStation();
    return station && (station->kind == Kind::Window || station->kind == Kind::Bell);
}

const std::string& RodedContractOutlook::DayLine() {
    const RodedCampaign& run = room->Campaign();
    const auto build = [&] {
        return run.endless ? F("contract.endless", run.round)
                           : F("contract.remaining", run.round, run.ContractDeadline());
    };
    // The keys are the values of the run that the text depends on; one that is added to the text
    // belongs here too. The endless flag is among them because it changes the wording while both
    // numbers may stay the same.
    return dayLine.Get(build, run.endless, run.round, run.ContractDeadline());
}

const std::string& RodedContractOutlook::QuotaLine() {
    const RodedCampaign& run = room->Campaign();
    if (IsLastDay(run)) {
        return RodedLocalization::T("contract.lastday");
    }
    // The quota is that of the next round, which is why the last day has returned before this.
    const double quota = RodedEconomy::Data().config.Quota(RodedEconomy::Increment(run.round));
    // With the letter, a quota of 1000 goes into Round as 900. The key is the rounded amount, so
    // the text changes just when the shown sum does.
    const double preview = RodedEconomy::Round(quota * (run.Owns("letter") ? kLetterDiscount : 1));
    return quotaLine.Get([&] { return F("contract.next", RodedEnhancementBalance::Money(preview)); }, preview);
}

void RodedContractOutlook::OnGui() {
    if (!Gui::IsRepaint() || !Visible()) {
        return;
    }
    const float x = (UseDesktopCanvas().x - kPanelSize.x) / 2;
    Gui::Fill({x, kPanelTop, kPanelSize.x, kPanelSize.y}, kPanelColor);

    GuiStyle style{.font = room->interfaceFont,
                   .fontSize = 25,
                   .alignment = TextAnchor::MiddleCenter,
                   .wordWrap = false,
                   .textColor = kDayColor};
    RodedGoldCurrency::Label({x + 12, kDayLineTop, 676, 38}, DayLine(), style);

    const std::string& quota = QuotaLine();
    style.fontSize = 28;
    style.textColor = IsLastDay(room->Campaign()) ? kLastDayColor : kWhite;
    // Shrinks a long line one size at a time from 28. It stops at 17 whatever the width, so it
    // measures at most eleven times.
    while (style.fontSize > kSmallestQuota && RodedGoldCurrency::Measure(quota, style).x > kWidestQuota) {
        --style.fontSize;
    }
    RodedGoldCurrency::Label({x + 12, kQuotaLineTop, 676, 45}, quota, style);
}

}  // namespace Quorvane
