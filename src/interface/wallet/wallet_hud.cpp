/*
 * Shows the wallet as a rolling counter and, during a settlement, pays the pending amounts into
 * the campaign step by step. Outside a settlement Update copies the wallet into the display;
 * PaySettlement sets animating to suspend that and runs Credit for the tribute and then the
 * interest. Both routines compare the run's identity after waiting, because the run can be
 * replaced while they are suspended. Draw only reads the resulting state and caches formatted
 * text, so Initialize must have set the room before anything is drawn or paid.
 */
#include "interface/wallet/wallet_hud.h"

#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/input/screen.h"
#include "engine/scene/scene_object.h"
#include "interface/wallet/coin.h"
#include "model/rules/enhancement_balance.h"
#include "model/run/campaign.h"
#include "sound/audio_gain.h"
#include "visuals/notices/unlock_presentation.h"
#include "widgets/text/gold_currency.h"
#include "workshop/workshop.h"

namespace Quorvane {
namespace {

constexpr float kTributeSeconds = 0.65f;
constexpr float kInterestGapSeconds = 0.18f;
constexpr float kInterestSeconds = 0.32f;
constexpr float kAnnounceSeconds = 0.4f;
constexpr float kRollSeconds = 0.065f;
constexpr float kPulseDecay = 5;
constexpr float kBeatPulse = 0.65f;

constexpr float kCountingVolume = 0.26f;
constexpr float kTickSpacing = 0.045f;
constexpr float kFirstPitch = 0.9f;
constexpr float kLastPitch = 1.3f;
constexpr float kInterestVolume = 0.65f;
constexpr float kClosingPitch = 1.35f;
constexpr float kClosingVolume = 0.75f;

constexpr Vector2 kDigitsCorner{51, 8};
constexpr float kDigitsHeight = 49;
constexpr float kRollDistance = 38;
constexpr int kLargestDigits = 31;
constexpr int kSmallestDigits = 18;
constexpr float kWidestDigits = 340;

constexpr Color kShadowColor{0.025f, 0.016f, 0.006f, 0.95f};
constexpr Color kDigitColor{0.96f, 0.86f, 0.6f};
constexpr Color kTributeColor{1, 0.74f, 0.24f};
constexpr Color kInterestColor{0.61f, 0.91f, 0.7f};

void Label(const Rect& rect, std::string_view text, GuiStyle style, Color color) {
    // The shadow takes on the text's opacity, so the two fade together when old digits roll out.
    style.textColor = kShadowColor.WithAlpha(kShadowColor.a * color.a);
    Gui::Label(rect.Moved(2, 2), text, style);
    style.textColor = color;
    Gui::Label(rect, text, style);
}

// Three dots arc from the incoming amount into the coin.
void DrawFlyingCoins(float fromX, Color color) {
    for (const float phase : {0.0f, 0.33f, 0.66f}) {
        // A dot makes the trip in a third of a second, then wraps round to the start.
        const float flown = Repeat(phase + 3 * Time::UnscaledNow(), 1);
        // Zero at both ends of the trip. It also sets the opacity, so dots fade in and out instead
        // of popping.
        const float height = std::sin(kPi * flown);
        Gui::Fill({Lerp(fromX, 43, flown), 43 - 9 * height, 3, 3}, color.WithAlpha(0.7f * height));
    }
}

}  // namespace

void RodedWalletHUD::Initialize(Workshop& source) {
    room = &source;
    coin = RodedGoldCurrency::Icon() ? RodedGoldCurrency::Icon() : MakeCoinTexture();
    tick = MakeCoinTick();
    counting = &RodedAudioRegistration::AddRodedAudioSource("Wallet / coin counting", GetTransform());
    counting->volume = kCountingVolume;
    ResetDisplay();
}

void RodedWalletHUD::ResetDisplay() {
    animating = absorbing = false;
    // Both numbers are set directly, not through SetNumber, so the display jumps to the wallet
    // without a roll. Before Initialize there is no room and it shows 0.
    shown = previous = room ? room->Campaign().wallet : 0;
    remaining = travel = pulse = 0;
    // Well past kRollSeconds, so the digits are at rest.
    rollAge = 1;
    if (counting) {
        counting->Stop();
    }
    SetStage("Idle");
}

void RodedWalletHUD::Update() {
    rollAge += Time::UnscaledDelta();
    pulse = MoveTowards(pulse, 0, kPulseDecay * Time::UnscaledDelta());
    if (room && !animating) {
        SetNumber(room->Campaign().wallet);
    }
}

Routine RodedWalletHUD::PaySettlement(int swordCreditReward) {
    // This is a live reference while the identity is a copy, so a difference between them reveals
    // that the run was replaced.
    const RodedCampaign& run = room->Campaign();
    const Identity identity = run.identity;
    animating = true;
    shown = previous = run.wallet;
    if (auto* notices = Owner().GetComponent<RodedUnlockPresentation>(); notices && swordCreditReward > 0) {
        notices->Bonus("collector", "ui.sword_credit_gain", swordCreditReward);
    }
    co_await Credit(false, kTributeSeconds);
    if (run.identity == identity && run.pendingInterest > 0) {
        SetStage("InterestGap");
        co_await Wait(kInterestGapSeconds);
        if (run.identity == identity) {
            co_await Credit(true, kInterestSeconds);
        }
    }
    // The amounts belonged to the old run, so the display is set to the new run's wallet and
    // Complete is not announced.
    if (run.identity != identity) {
        ResetDisplay();
        co_return;
    }
    animating = false;
    shown = run.wallet;
    SetStage("Complete");
}

Routine RodedWalletHUD::Credit(bool asInterest, float duration) {
    const RodedCampaign& run = room->Campaign();
    const Identity identity = run.identity;
    // Refers to the campaign's live field, while total keeps the amount at the start for the
    // easing below.
    const double& pending = asInterest ? run.pendingInterest : run.pendingTribute;
    const double total = pending;
    interest = asInterest;
    remaining = total;
    travel = 0;
    absorbing = false;
    SetStage(asInterest ? "Interest" : "Tribute");
    // The stage has been announced by now, so listeners hear of an empty tribute too, but there is
    // no wait and no sound.
    if (total <= 0) {
        co_return;
    }
    co_await Wait(kAnnounceSeconds);
    absorbing = true;
    // Counts in game time, whereas Update ages the roll and the pulse in unscaled time.
    for (float elapsed = 0; elapsed < duration && run.identity == identity; elapsed += Time::Delta()) {
        travel = elapsed / duration;
        const double left = 1 - travel;
        // Eases out: the target is floored and what has already arrived is subtracted. With a
        // total of 10 and half the time gone, the target is floor(10 * 0.75) = 7; if 5 have
        // arrived, 2 more are moved.
        CountIn(std::floor(total * (1 - left * left)) - (total - remaining));
        co_await NextFrame();
    }
    if (run.identity == identity) {
        // Pays whatever is still pending, including the fraction that the flooring held back.
        room->Campaign().CreditSettlement(pending, interest);
        remaining = 0;
        travel = pulse = 1;
        SetNumber(run.wallet);
        PlayTick(kClosingPitch, kClosingVolume);
    }
}

void RodedWalletHUD::CountIn(double amount) {
    const double moved = room->Campaign().CreditSettlement(amount, interest);
    // Goes by what the campaign reports as moved, not by what was asked for, so the amount on
    // screen matches the wallet.
    remaining -= moved;
    SetNumber(room->Campaign().wallet);
    if (moved > 0 && Time::Now() >= nextTick) {
        Beat();
    }
}

void RodedWalletHUD::Beat() {
    // Limits the ticks to one per 0.045 seconds however high the frame rate, about 15 over the
    // tribute's 0.65 seconds.
    nextTick = Time::Now() + kTickSpacing;
    // The pitch climbs with progress, for example to 1.1 halfway. The closing tick at 1.35 tops it
    // and is not counted as a beat.
    PlayTick(Lerp(kFirstPitch, kLastPitch, travel), interest ? kInterestVolume : 1);
    pulse = kBeatPulse;
    ++creditBeats;
}

void RodedWalletHUD::PlayTick(float pitch, float volume) const {
    counting->pitch = pitch;
    counting->PlayOneShot(tick, volume);
}

void RodedWalletHUD::SetNumber(double value) {
    // Update calls this each frame, so an unchanged value must not restart the roll.
    if (value != shown) {
        previous = std::exchange(shown, value);
        rollAge = 0;
    }
}

void RodedWalletHUD::SetStage(std::string_view value) {
    // Only a view is kept, so the text must outlive it. The callers here pass literals.
    stage = value;
    StageChanged.Raise(stage);
}

GuiStyle RodedWalletHUD::Style(int size) const {
    return {.font = room->interfaceFont,
            .fontSize = size,
            .fontStyle = FontStyle::Bold,
            .alignment = TextAnchor::MiddleLeft,
            .wordWrap = false,
            .clips = true};
}

void RodedWalletHUD::Draw() {
    if (!room || !coin) {
        return;
    }
    const Gui::Scope scope;
    // A height of 900 gives a scale of 1. The limits take over at 648 and 1350.
    const float scale = Clamp(Screen::Size().y / 900, 0.72f, 1.5f);
    Gui::State().transform = GuiTransform::Scaled(scale, {24 * scale, Screen::Size().y - 83 * scale});
    Gui::State().color = kWhite;

    const float swell = 3 * pulse;
    Gui::DrawTexture({0, 12 - swell / 2, 40 + swell, 40 + swell}, coin);
    FormatCounter();
    DrawDigits();
    if (remaining > 0) {
        DrawIncoming();
    }
}

void RodedWalletHUD::FormatCounter() {
    const std::tuple<double, double, int, const Font*> inputs{shown, previous, RodedLocalization::Version(),
                                                              room->interfaceFont.get()};
    // Measuring is repeated only when a number, the language version or the font has changed. The
    // first call finds no earlier inputs and always formats.
    if (std::exchange(formattedFor, inputs) == inputs) {
        return;
    }
    currentContent = RodedEnhancementBalance::Money(shown);
    previousContent = RodedEnhancementBalance::Money(previous);
    counterStyle = Style(kLargestDigits);
    // Shrinks from 31 towards 18 until the current number fits in 340. A longer one stays at 18
    // and widens the counter instead.
    while (counterStyle.fontSize > kSmallestDigits && counterStyle.Measure(currentContent).x > kWidestDigits) {
        --counterStyle.fontSize;
    }
    const float widest = std::max(counterStyle.Measure(currentContent).x, counterStyle.Measure(previousContent).x);
    counterWidth = std::max(42.0f, widest + 8);
}

void RodedWalletHUD::DrawDigits() const {
    const Rect line{0, 0, counterWidth, kDigitsHeight};
    const Gui::Group window(line.Moved(kDigitsCorner.x, kDigitsCorner.y));
    const float left = 1 - Clamp01(rollAge / kRollSeconds);
    // Cubed, so the roll starts fast and settles gently: halfway through, the new number is only
    // 4.75 of its 38 units from rest.
    const float offset = kRollDistance * left * left * left;
    if (left > 0) {
        Label(line.Moved(0, offset - kRollDistance), previousContent, counterStyle, kDigitColor.WithAlpha(left));
    }
    Label(line.Moved(0, offset), currentContent, counterStyle, Lerp(kDigitColor, kWhite, pulse / 2));
}

void RodedWalletHUD::DrawIncoming() {
    // The amount starts 39 units from the counter and slides to within 15 of it as travel goes
    // from 0 to 1.
    const float x = kDigitsCorner.x + counterWidth + 15 + 24 * (1 - travel);
    const Color color = interest ? kInterestColor : kTributeColor;
    const auto format = [&] { return "+" + RodedEnhancementBalance::Money(remaining); };
    Label({x, 10, 360, 47}, incomingContent.Get(format, remaining), Style(25), color);
    Label({x, -9, 120, 22}, RodedLocalization::T(interest ? "ui.interest" : "ui.tribute"), Style(14), color);
    if (absorbing) {
        DrawFlyingCoins(x + 8, color);
    }
}

}  // namespace Quorvane
