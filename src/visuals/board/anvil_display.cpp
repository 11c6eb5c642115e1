/*
 * Shows the sword on the anvil as texts, outcome tiles and charge, and animates them after a blow.
 * Present writes the state of the sword; OnStrike then starts the pulse and the count of its
 * worth, ShowProc steps through the bonuses, and CompleteTally settles the final sum. Update moves
 * the count and the pulse on, but `tallying` holds the count back while bonuses are being told.
 * `subject` remembers what was last presented, which decides between a reset and a count. While
 * `startMenu` exists, it takes the place of the usual presentation.
 */
#include "visuals/board/anvil_display.h"

#include <fmt/core.h>

#include "engine/core/strings/number_format.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/text/world_text.h"
#include "model/rules/enhancement_balance.h"
#include "sword/looks/scrap_visual.h"
#include "sword/sword.h"
#include "visuals/board/board_parts.h"
#include "visuals/board/break_fragments.h"
#include "widgets/outcome_colors.h"
#include "widgets/text/gold_currency.h"
#include "workshop/workshop.h"

namespace Quorvane {
namespace {

using namespace BoardParts;
using RodedLocalization::T;

constexpr std::string_view kValueCaption = "ui.2008de5064";
constexpr std::string_view kBrokenGrade = "ui.3956478e26";
constexpr std::string_view kSwordLost = "ui.506cbcc2b8";
constexpr std::string_view kSwordSpared = "ui.0b54bfeb04";
constexpr std::string_view kTimesAsMuch = "ui.61569786db";

constexpr Color kGradeColor{0.98f, 0.88f, 0.62f};
constexpr Color kNameColor{0.98f, 0.94f, 0.82f};
constexpr double kLeastCountedChange = 0.01;

constexpr float kGradeSwell = 0.15f;
constexpr float kValueSwell = 0.05f;
constexpr float kResultSwell = 0.12f;
constexpr float kGreatSuccessBoost = 1.8f;

std::string Gold(double amount) {
    return RodedEnhancementBalance::Money(amount) + " G";
}

// `destroyed` is asked first, because a Destruction without it means that the sword was spared.
// Otherwise a change of grade is added with its sign: from 7 to 8 gives the word and +1, from 7 to
// 7 the word alone.
std::string ResultLine(const RodedStrikeResult& result) {
    const std::string word = RodedEnhancementBalance::Label(result.outcome);
    if (result.destroyed) {
        return word + T(kSwordLost);
    }
    if (result.outcome == RodedOutcome::Destruction) {
        return word + T(kSwordSpared);
    }
    const int change = result.gradeAfter - result.gradeBefore;
    return change == 0 ? word : fmt::format("{}  {:+}", word, change);
}

// Scales from the authored size and not the present one, so repeated calls do not compound and an
// amount of 0 restores it.
void Swell(const RodedAuthoredTextLayout& layout, const WorldText* text, float amount) {
    if (const RodedAuthoredTextLayout::Style* authored = layout.TryGet(text)) {
        text->GetTransform().SetLocalScale(authored->scale * (1 + amount));
    }
}

}  // namespace

void RodedAnvilDisplay::OnCreate() {
    // Taken before this display changes any text, since later fitting, restoring and swelling all
    // go back to it.
    authoredLayout.CaptureHierarchy(GetTransform());
    outcomes.Prepare();
    Show(titleOrnament.Get(), false);
}

void RodedAnvilDisplay::OnEnable() {
    ApplyIdentityLayout();
    // Made once and kept when the display is enabled again.
    if (!fragments) {
        fragments = &CreateObject("Pooled forge fragments", &GetTransform()).AddComponent<RodedBreakFragments>();
        fragments->Initialize(fragmentMaterial);
    }
    RodedScrapVisual::Warm();
    Subscribe();
    if (contextText) {
        charge.MakePegs();
    }
}

void RodedAnvilDisplay::OnStart() {
    // Picks up a room that was assigned after the display was enabled.
    Subscribe();
    if (room) {
        room->RefreshDisplays();
    }
}

void RodedAnvilDisplay::Subscribe() {
    if (room) {
        strikes = room->StrikeResolved.Subscribe([this](const RodedStrikeResult& result) { OnStrike(result); });
    }
}

void RodedAnvilDisplay::ApplyIdentityLayout() {
    if (!identityText && contextText) {
        MakeNameText();
    }
    // The start menu has charge of the labels while it is open.
    if (!startMenu) {
        RestoreAuthoredLabels();
    }
}

void RodedAnvilDisplay::MakeNameText() {
    SceneObject& name = Instantiate(contextText->Owner(), &GetTransform());
    name.SetName("Sword identity");
    identityText = name.GetComponent<WorldText>();
    Write(identityText.Get(), "", kNameColor);
    PlaceText(identityText.Get(), kNamePlace.position, TextAnchor::MiddleLeft, kNamePlace.size);
    // The capture in OnCreate ran before this text existed, so it needs one of its own, after it
    // has been placed.
    authoredLayout.Capture(identityText.Get());
}

void RodedAnvilDisplay::RestoreAuthoredLabels() {
    for (const Handle<WorldText> text : {identityText, gradeText, valueText, resultText, streakText, contextText}) {
        authoredLayout.Restore(text.Get(), true);
    }
    if (const Transform* child = GetTransform().Find("Value caption")) {
        auto* caption = child->Owner().GetComponent<WorldText>();
        authoredLayout.Restore(caption, true);
        Write(caption, T(kValueCaption));
    }
}

void RodedAnvilDisplay::Relocalize() {
    ApplyIdentityLayout();
    // The result is composed only when a blow lands, so it is cleared rather than left in the
    // former language.
    Write(resultText.Get(), "");
    Write(streakText.Get(), "");
}

bool RodedAnvilDisplay::IsOutcomeLabel(const WorldText& text) const {
    return std::ranges::any_of(tiles, [&](const RodedProbabilityTile& tile) { return tile.label.Get() == &text; });
}

void RodedAnvilDisplay::Present(const OrnakSword* sword, const RodedChances& chances, bool canRoll) {
    if (startMenu) {
        startMenu->Present();
        return;
    }
    populated = sword != nullptr;
    displayedChances = chances;
    ShowSwordName(sword);
    Write(gradeText.Get(), sword ? fmt::format("+{}", sword->grade) : "—");
    if (!sword) {
        charge.Darken();
    }

    const Subject shown{sword ? std::optional(sword->serial) : std::nullopt, canRoll};
    // Another sword, or a change in whether it can be rolled, starts the read-out afresh. For the
    // same subject the result of the last blow stays, and only a changed worth is counted.
    if (std::exchange(subject, shown) != shown) {
        ResetReadOut(sword ? sword->value : 0);
    } else if (sword && std::abs(sword->value - value.Target()) > kLeastCountedChange) {
        // Counts from the number on show, so that a count under way does not jump: halfway from
        // 100 to 200, a new worth of 300 is counted from 150.
        value.Count(value.Shown(), sword->value);
    }
    RodedGoldCurrency::Set(valueText.Get(), sword ? Gold(value.Shown()) : "— G");
    RodedGoldCurrency::Set(contextText.Get(), "");
    outcomes.Show(sword && canRoll ? std::optional(chances) : std::nullopt, populated);
}

void RodedAnvilDisplay::ResetReadOut(double worth) {
    value.Settle(worth);
    highlighted.reset();
    // Infinity clamps to the end of the pulse, where nothing swells.
    impactT = kInfinity;
    Write(resultText.Get(), "", Style().IdleResultColor());
    Write(streakText.Get(), "");
    Tint(gradeText.Get(), kGradeColor);
}

void RodedAnvilDisplay::ShowSwordName(const OrnakSword* sword) const {
    Write(identityText.Get(), sword ? std::string_view(sword->DisplayName()) : "");
    authoredLayout.FitWidth(identityText.Get(), kNamePlace.width, kNamePlace.size);
}

void RodedAnvilDisplay::ShowValue(double worth) const {
    RodedGoldCurrency::Set(valueText.Get(), Gold(worth));
}

void RodedAnvilDisplay::ShowRuntimeState(const OrnakSword& sword, bool fever) {
    if (charge.DemoActive()) {
        return;
    }
    if (!startMenu) {
        ShowSwordName(&sword);
    }
    charge.Show(sword.effects, fever);
    // The new state is stored before the refresh, so if that leads back here, it finds no change
    // and does not refresh again.
    if (std::exchange(lastFever, fever) != fever && room) {
        room->RefreshDisplays();
    }
}

void RodedAnvilDisplay::ResetForRound() {
    tallying = false;
    value.Stop();
    impactT = kInfinity;
    highlighted.reset();
    // Makes the next Present reset the read-out, even for the same sword.
    subject.reset();
}

void RodedAnvilDisplay::EmitFragments(Vector3 steelOrigin) const {
    if (fragments) {
        fragments->Emit(steelOrigin);
    }
}

void RodedAnvilDisplay::OnStrike(const RodedStrikeResult& result) {
    // Procs with an item hold the count until the tally is completed.
    tallying = std::ranges::any_of(result.procs, [](const RodedProc& proc) { return !proc.item.empty(); });
    impactT = 0;
    highlighted = result.outcome;
    if (result.destroyed) {
        // Stops Update from counting, as a broken sword's worth is written at once.
        populated = false;
        Write(gradeText.Get(), T(kBrokenGrade));
        ShowValue(result.valueAfter);
    } else {
        // Starts again from the worth before the blow, replacing any count that the refresh ahead
        // of this event began.
        value.Count(result.valueBefore, result.valueAfter);
    }
    Write(resultText.Get(), ResultLine(result), RodedCodexOutcomeColors::For(static_cast<int>(result.outcome)));
    // Goes by the outcome, so the grade of a spared sword is tinted too.
    Tint(gradeText.Get(), result.outcome == RodedOutcome::Destruction ? tiles.front().color : kGradeColor);
}

void RodedAnvilDisplay::ShowProc(const RodedProc& proc) {
    tallying = true;
    impactT = 0;
    value.Interject(proc.after);
    ShowValue(proc.after);
    // A gain shows its amount, so 100 to 130 reads as +30 G in the format of `Gold`; a proc
    // without one shows its own text.
    RodedGoldCurrency::Set(contextText.Get(),
                           proc.after > proc.before ? "+" + Gold(proc.after - proc.before) : proc.text);
}

void RodedAnvilDisplay::CompleteTally(const RodedStrikeResult& result) {
    tallying = false;
    value.Settle(result.valueAfter);
    if (result.destroyed) {
        return;
    }
    ShowValue(result.valueAfter);
    if (result.valueBefore < result.valueAfter) {
        // The divisor is at least 1, so a worth of 0 does not divide by zero. From 200 to 500 the
        // factor is 2.5; from 0 to 50 it is 50.
        const std::string factor = FormatTrimmed(result.valueAfter / std::max(1.0, result.valueBefore), 2);
        RodedGoldCurrency::Set(
            contextText.Get(),
            fmt::format("+{}   ·   {}{}", Gold(result.valueAfter - result.valueBefore), factor, T(kTimesAsMuch)));
    }
}

void RodedAnvilDisplay::ShowDeferredProc(const RodedProc& proc) {
    ShowProc(proc);
    // This proc stands alone, so it ends the tally itself instead of leaving that to
    // CompleteTally.
    tallying = false;
    value.Settle(proc.after);
}

void RodedAnvilDisplay::SetStartScreen(bool active) {
    if (active == startMenu.has_value()) {
        return;
    }
    if (active) {
        // Must precede the menu's creation, since the labels are restored only while there is
        // none.
        ApplyIdentityLayout();
        startMenu.emplace(*this).Present();
        return;
    }
    startMenu->Close();
    // The menu has to be gone before the layout is applied, or the authored labels would not come
    // back.
    startMenu.reset();
    outcomes.ShowLabels();
    ApplyIdentityLayout();
    ResetForRound();
}

void RodedAnvilDisplay::EndTutorialChargeDemo() {
    if (!charge.DemoActive()) {
        return;
    }
    // Ended first, because ShowRuntimeState returns early during the demo.
    charge.EndDemo();
    if (room && room->OnAnvil()) {
        ShowRuntimeState(*room->OnAnvil(), room->InFever());
    }
}

void RodedAnvilDisplay::Update() {
    if (value.Counting() && populated && !tallying) {
        // Unscaled time keeps the count at its pace when the game is slowed or paused.
        value.Advance(Time::UnscaledDelta() / valueTweenSeconds);
        ShowValue(value.Shown());
    }
    Pulse();
}

// Fitting comes last, so that a text written anywhere in the frame is never drawn too wide.
void RodedAnvilDisplay::LateUpdate() {
    if (startMenu) {
        startMenu->Present();
    } else {
        charge.UpdateDemo();
        FitTexts();
    }
}

void RodedAnvilDisplay::FitTexts() const {
    authoredLayout.FitWidth(valueText.Get(), 0.96f, 0.007f);
    authoredLayout.FitWidth(gradeText.Get(), 0.19f, 0.0062f);
    authoredLayout.FitWidth(resultText.Get(), kResultPlace.width, kResultPlace.size);
    authoredLayout.FitWidth(contextText.Get(), blueGoldStyle ? 0.68f : 0.84f, 0.00235f);
}

void RodedAnvilDisplay::Pulse() {
    impactT += Time::UnscaledDelta();
    const float phase = Clamp01(impactT / impactSeconds);
    const float fade = (1 - phase) * (1 - phase);
    // Zero at both ends and strongest early on. At a quarter of the way it is 0.71 * 0.56, about
    // 0.4; a great success raises that to 0.72, which enlarges the grade by about 11%.
    const float swell = std::sin(kPi * phase) * fade;
    const float boosted = swell * (highlighted == RodedOutcome::GreatSuccess ? kGreatSuccessBoost : 1);
    Swell(authoredLayout, gradeText.Get(), kGradeSwell * boosted);
    Swell(authoredLayout, valueText.Get(), kValueSwell * boosted);
    Swell(authoredLayout, resultText.Get(), kResultSwell * boosted);
    // The tiles get the swell without the boost for a great success.
    outcomes.Pulse(highlighted, swell, fade);
}

}  // namespace Quorvane
