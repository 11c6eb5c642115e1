// The half of `Forge` that strikes.

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "model/progress/codex.h"
#include "model/rules/deck.h"
#include "model/rules/economy.h"
#include "model/rules/fever.h"
#include "model/rules/protection.h"
#include "platform/ads/ad_rewards.h"
#include "room/forge/twins.h"
#include "room/room.h"
#include "visuals/board/anvil_display.h"
#include "visuals/feedback/impact_feedback.h"
#include "visuals/feedback/reward_presentation.h"
#include "workshop/first_person.h"
#include "workshop/play_gates.h"

namespace Quorvane {
namespace {

constexpr float kCooldownSeconds = 0.64f;
constexpr float kFarthestFromStand = 0.16f;

// The hammer rests on the steel for a moment, and for longer after a great blow.
constexpr float kHoldSeconds = 0.028f;
// Divided by the speed like the ordinary hold: at speed 2 a great blow rests for about 0.043 s and
// another for 0.014 s.
constexpr float kGreatHoldSeconds = 0.085f;

constexpr std::string_view kNoBalance = "ui.5889077472";
constexpr std::string_view kAtGradeCap = "ui.0427b1616c";

// Destruction is tested first, so a destroyed sword gives the strongest kick whatever its outcome
// says.
float CameraKick(const RodedStrikeResult& result) {
    if (result.destroyed) {
        return 1.3f;
    }
    if (result.outcome == RodedOutcome::GreatSuccess) {
        return 1.15f;
    }
    return result.outcome == RodedOutcome::Success ? 0.8f : 0.4f;
}

}  // namespace

// The anvil has precedence over the hand. With both empty ChancesFor gets null, which the plain
// balance table treats as grade 0.
RodedChances Forge::CurrentChances() const {
    return ChancesFor(onAnvil ? onAnvil.Get() : room.Held());
}

// Two sources of odds: the balance table, looked up by grade, when a balance is loaded and the
// relic deck is off, and otherwise the economy rules. The second branch also serves when no
// balance is loaded, and tests `sword` before it reads the effects.
RodedChances Forge::ChancesFor(const OrnakSword* sword) const {
    if (room.enhancementBalance && !room.enhancementBalance->useRelicDeck) {
        return room.enhancementBalance->GetChances(sword ? sword->grade : 0, room.probabilityModifiers);
    }
    return RodedEconomy::Chances(sword, room.Campaign(), sword && RodedReworkRules::Fever(sword->effects, Time::Now()));
}

// `onAnvil` is tested before `broken` is read through it, so keep that order. On the start screen
// the tutorial is not asked about; there the screen itself must be waiting for a blow.
bool Forge::ReadyToStrike() const {
    const bool allowed = room.StartScreenActive() ? room.startScreen.AwaitsStrike() : !room.TutorialActive();
    return allowed && room.Idle() && !PlayGates::StoreBlocks() && room.player->Working() && onAnvil &&
           !onAnvil->broken && Time::Now() >= nextStrike &&
           Distance(room.player->GetTransform().Position(), room.workStand->Position()) <= kFarthestFromStand;
}

void Forge::Strike() {
    if (!ReadyToStrike()) {
        return;
    }
    // The missing balance is tested first because GradeCap dereferences it. Refusing here, before
    // PrepareBlow, means that a declined blow neither replaces the remembered one nor starts a
    // fever.
    if (!room.enhancementBalance || onAnvil->grade >= RodedEconomy::GradeCap(*room.enhancementBalance)) {
        room.Decline(room.enhancementBalance ? kAtGradeCap : kNoBalance);
        return;
    }
    const bool onStartScreen = room.StartScreenActive();
    // A blow on the start screen skips the preparation, so it leaves no memory to rewind to and
    // starts no fever.
    if (!onStartScreen) {
        PrepareBlow(*onAnvil);
    }
    const RodedCampaign& run = room.Campaign();
    // Read after PrepareBlow, which may end one fever and start another, so that speed and odds
    // follow the state in which the blow falls.
    const bool fever = room.InFever();
    // Fever counts twice: inside Speed and as a multiplier on its result. If Speed gives 1.25 and
    // the multiplier is 1.6, the blow runs at 2.
    const float speed = RodedReworkRules::Speed(run, fever) * (fever ? run.FeverSpeedMultiplier() : 1);
    SetCooldown(kCooldownSeconds / speed);
    room.Run(HammerBlow(onStartScreen ? Workshop::StartScreenChances : ChancesFor(onAnvil.Get()), fever, speed));
}

// The memory is taken before a fever starts, so that a rewind gives the charge back.
void Forge::PrepareBlow(OrnakSword& sword) {
    // FinishFever and PrimeSword come before RememberStrike, so whatever they change on the sword
    // belongs to the captured state and survives a rewind.
    RodedCampaign& run = room.Campaign();
    RodedEconomy::FinishFever(sword, run, *room.enhancementBalance, Time::Now());
    if (const std::optional<RodedProc> inherited = RodedEconomy::PrimeSword(sword, run, *room.enhancementBalance)) {
        room.companions.rewards->RelicNotice(*inherited);
    }
    room.rewinds.RememberStrike(sword);
    if (RodedEconomy::StartFever(sword, run, Time::Now())) {
        room.companions.rewards->FeverStarted();
    }
}

// The blow is resolved when the downswing ends, and the room stays locked until the hammer is back
// and any offer is settled. The chances come by value because the routine outlives the expression
// in Strike that made them.
Routine Forge::HammerBlow(RodedChances chances, bool fever, float speed) {
    room.Lock(true);
    co_await hammer.SwingDown(speed);

    // A copy of the handle, since `onAnvil` is cleared below while the scrap still has to be laid
    // for this sword.
    const Handle<OrnakSword> sword = onAnvil;
    const RodedStrikeResult result = ResolveBlow(*sword, chances, fever);
    // The gift is judged by the grade before the blow, which is also the grade RememberStrike used
    // when it decided whether to keep a memory.
    const Offer offer = result.destroyed ? ChooseOffer(*sword, result.gradeBefore) : Offer::None;
    if (result.destroyed) {
        // RememberStrike stored the tribute's figures before the blow, so RewindMotion can hand
        // them to Unwind and take this count back.
        room.tribute.CountSword(sword->value);
        sword->SetPlace(OrnakSword::Place::Destroyed);
        onAnvil = nullptr;
    }
    AnnounceBlow(result);
    if (result.destroyed) {
        if (room.anvilDisplay) {
            room.anvilDisplay->EmitFragments(room.strikeContact->Position());
        }
        room.tribute.LayScrap(*sword);
    }

    co_await Wait((result.outcome == RodedOutcome::GreatSuccess ? kGreatHoldSeconds : kHoldSeconds) / speed);
    co_await hammer.Rebound(speed);
    // The offers run while the room is still locked. An accepted one puts the sword back on the
    // anvil before this routine goes on.
    if (offer == Offer::NoviceRewind) {
        co_await room.rewinds.OfferNoviceRewind();
    } else if (offer == Offer::RewindGift) {
        co_await room.rewinds.OfferTapRewindGift();
    }
    room.Lock(false);
    // Saved whether the offer was accepted or declined.
    if (offer != Offer::None) {
        room.SaveRunNow();
    }
}

RodedStrikeResult Forge::ResolveBlow(OrnakSword& sword, const RodedChances& chances, bool fever) {
    RodedCampaign& run = room.Campaign();
    // The draw comes first and the protections may then replace it. The rewind protection sees
    // what the novice protection left, so swapping the two could change the result.
    RodedOutcome outcome = chances.Roll(Random::Shared().Integer(0, kTicketCount));
    if (room.InPlay()) {
        outcome = RodedNoviceProtection::Resolve(sword, run, outcome);
        outcome = RodedRewindProtection::ResolveAndConsume(sword, outcome);
    }
    // Taken before Apply changes the sword; the result needs both the old and the new figures.
    const int gradeBefore = sword.grade;
    const double valueBefore = sword.value;
    RodedEconomy::Apply(sword, outcome, run, *room.enhancementBalance, SharedDraw, fever);

    if (room.StartScreenActive()) {
        // Drops any charge the blow brought, so that none is carried over from the start screen.
        sword.effects.charge = 0;
    } else {
        RodedNoviceProtection::ObserveGrade(sword);
        // Runs after Apply, so the twin copies the sword as this blow left it, with its new grade.
        ResolveSwordDuplicate(room, sword);
        run.Record.Observe(sword);
        RodedCodex::Discover(sword, true);
    }
    return {sword, outcome, gradeBefore, valueBefore, chances};
}

// At most one offer is made, and the novice rewind goes first. The campaign is asked to open a
// gift only when ads are available, so an unavailable ad does not use up the attempt.
Forge::Offer Forge::ChooseOffer(OrnakSword& sword, int gradeBefore) {
    if (RodedNoviceProtection::CanOffer(sword, room.Campaign())) {
        sword.noviceRewindPending = true;
        return Offer::NoviceRewind;
    }
    return RodedAdRewards::Available() && room.Campaign().TryOfferTapRewindGift(gradeBefore) ? Offer::RewindGift
                                                                                             : Offer::None;
}

void Forge::AnnounceBlow(const RodedStrikeResult& result) {
    // The blow that starts the game looks and sounds like a great one, but listeners hear what was drawn.
    const bool startsGame = room.StartScreenActive() && result.outcome == RodedOutcome::Success;
    RodedStrikeResult presented = result;
    if (startsGame) {
        presented.outcome = RodedOutcome::GreatSuccess;
    }
    room.companions.impactFeedback->Burst(presented);
    if (room.sound) {
        room.sound->PlayStrike(presented);
    }
    room.player->Punch(CameraKick(presented));
    room.RefreshDisplays();
    room.StrikeResolved.Raise(result);
    if (startsGame) {
        room.startScreen.NoteSuccess();
    }
}

}  // namespace Quorvane
