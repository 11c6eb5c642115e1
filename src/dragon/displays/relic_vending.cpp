/*
 * Compares the run's credits and reroll terms with those last shown in each frame, and rewrites a
 * text only when they differ. Two timers that count down to 0 drive the hop of the count and the
 * travel of the button, both measured from the rest positions that OnCreate records. PressReroll
 * only starts the button's movement and touches nothing of the run.
 */
#include "dragon/displays/relic_vending.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/text/world_text.h"
#include "localization/localization.h"
#include "model/rules/enhancement_balance.h"
#include "model/run/campaign.h"
#include "widgets/text/gold_currency.h"

namespace Quorvane {
namespace {

constexpr float kCountPulseSeconds = 0.32f;
constexpr float kCountHop = 0.025f;
constexpr Color kCreditColor{0.88f, 0.81f, 0.63f};
constexpr Color kCreditFlash{0.12f, 0.14f, 0.1f, 0};

constexpr float kButtonPulseSeconds = 0.24f;
constexpr float kButtonTravel = 0.018f;
constexpr float kPricePlateWidth = 0.26f;

}  // namespace

void RodedRelicVending::OnCreate() {
    // Later offsets are added to these and not to the current positions, so repeated pulses cannot
    // make the parts drift. The three handles must be set by now.
    textRest = creditText->GetTransform().LocalPosition();
    buttonRest = redButton->LocalPosition();
    rerollSize = rerollText->characterSize;
}

void RodedRelicVending::PressReroll() {
    buttonPulse = kButtonPulseSeconds;
}

void RodedRelicVending::Update() {
    if (const RodedCampaign* run = Run()) {
        ShowCredits(run->swordCredits);
        ShowRerollPrice(*run);
    }
    MoveButton();
}

void RodedRelicVending::ShowCredits(int credits) {
    // The first time there is no earlier count, so the text is written without a pulse.
    if (const std::optional<int> before = std::exchange(previousCredits, credits); before != credits) {
        creditText->text = fmt::format("{:02}", credits);
        countPulse = before ? kCountPulseSeconds : 0;
    }
    if (countPulse > 0) {
        countPulse = MoveTowards(countPulse, 0, Time::Delta());
        // Runs from 1 to 0: the hop peaks halfway, while the flash is strongest at the start. The
        // last step has exactly 0, which puts the text back at rest.
        const float left = countPulse / kCountPulseSeconds;
        creditText->GetTransform().SetLocalPosition(textRest + kUp * (std::sin(kPi * left) * kCountHop));
        creditText->color = kCreditColor + kCreditFlash * left;
    }
}

void RodedRelicVending::ShowRerollPrice(const RodedCampaign& run) {
    const RerollTerms terms{run.StarterRelicPending(), run.FreeRerollAvailable(), run.RerollPrice(),
                            RodedLocalization::Version()};
    // The language's version is one of the terms, so switching the language rewrites an unchanged
    // price.
    if (std::exchange(shownTerms, terms) == terms) {
        return;
    }
    const std::string price =
        terms.free ? RodedLocalization::T("rework.free_reroll") : RodedEnhancementBalance::Money(terms.price) + " G";
    // Starts again from the recorded size, so that shrinking for a long price does not carry over
    // to a short one.
    rerollText->characterSize = rerollSize;
    RodedGoldCurrency::Set(rerollText.Get(), terms.pending ? "—" : price);
    rerollText->ShrinkToWidth(kPricePlateWidth);
}

void RodedRelicVending::MoveButton() {
    if (buttonPulse > 0) {
        buttonPulse = MoveTowards(buttonPulse, 0, Time::Delta());
        const float depth = std::sin(kPi * buttonPulse / kButtonPulseSeconds) * kButtonTravel;
        redButton->SetLocalPosition(buttonRest + kForward * depth);
    }
}

}  // namespace Quorvane
