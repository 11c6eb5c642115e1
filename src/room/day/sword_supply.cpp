/*
 * Brings the day's swords in one by one: each is made at the issue point, pushed forward out of
 * it, flown along an arc to a landing slot and parked there. `IssueSwords` sets the count and
 * starts `Deliver`, which repeats make, fly and land until `issued` reaches `count`.
 * `CompleteAtOnce` stops that routine and does the remaining work without motion, so both ways
 * share `MakeNextSword` and end in `Finish`. `inFlight` tells it which sword was caught in
 * mid-air.
 */
#include "room/day/sword_supply.h"

#include <fmt/core.h>

#include "model/progress/codex.h"
#include "room/room.h"
#include "visuals/notices/unlock_presentation.h"

namespace Quorvane {
namespace {

// One sword's cycle is the sum of the three: 0.98 seconds when calm, 0.585 when angry.
struct Pace {
    float feedSeconds;
    float flightSeconds;
    float pauseSeconds;
};
constexpr Pace kCalm{0.23f, 0.45f, 0.3f};
constexpr Pace kAngry{0.085f, 0.25f, 0.25f};

constexpr float kLaneSpacing = 0.28f;
constexpr float kFeedLength = 1.2f;
constexpr float kFlightArc = 0.12f;

// No run earns this many, but an edited save can ask for any number.
constexpr int kLargestSupply = 200;

}  // namespace

void SwordSupply::IssueSwords(Input input, float initialDelay) {
    issuing = true;
    locksInput = input == Input::Locked;
    if (locksInput) {
        room.SetBusy(true);
    }
    // Shuffled in place: the last entry is swapped with one at or before it, then the middle one
    // likewise, so the three stay distinct.
    appearanceParents = {0, 1, 2};
    for (int last = 2; last > 0; --last) {
        std::swap(appearanceParents[last], appearanceParents[room.stock.appearanceRandom.Integer(0, last + 1)]);
    }
    issued = 0;
    // With no orders left the count is zero: no notice and no sword, but `Finish` still gives the
    // input back.
    count = std::min(room.tribute.ordersLeft, kLargestSupply);
    delivery = room.Run(Deliver(initialDelay));
}

Routine SwordSupply::Deliver(float initialDelay) {
    if (initialDelay > 0) {
        co_await Wait(initialDelay);
    }
    const bool angry = !room.Campaign().previousTributeSucceeded;
    if (count > 0) {
        room.companions.notices->Supply(room.Campaign());
    }
    while (issued < count) {
        inFlight = &MakeNextSword();
        co_await FlyIn(angry);
        Land();
        co_await Wait((angry ? kAngry : kCalm).pauseSeconds);
    }
    Finish();
}

OrnakSword& SwordSupply::MakeNextSword() {
    // `issued` goes up before the sword has landed, so the loop in `CompleteAtOnce` does not make
    // the flying one again.
    const int index = issued++;
    const Transform& hatch = *room.issuePoint;
    // The remainder less one gives lanes -1, 0 and 1: the first sword starts 0.28 to the left, the
    // second in the middle, the third to the right, and the fourth is back on the left.
    const Pose pose{hatch.Position() + hatch.Right() * static_cast<float>(index % 3 - 1) * kLaneSpacing,
                    hatch.Rotation() * Quaternion::Euler(90, 0, 90)};
    const SwordLineage lineage{appearanceParents[index % 3], room.stock.appearanceRandom.Integer(0, 2)};
    OrnakSword& sword =
        room.stock.Make(fmt::format("Round sword {}", index + 1), pose, room.stock.NextSwordSerial(), lineage);
    room.stock.Add(sword);

    RodedCampaign& run = room.Campaign();
    if (const int grade = index == 0 ? run.supplyGrade : run.supplyAllGrade; grade > 0) {
        room.stock.GrantGrade(sword, grade);
    }
    run.Record.Observe(sword);
    if (!room.TutorialActive()) {
        RodedCodex::Discover(sword, true);
    }
    // In this place, and not among the offered swords, it cannot be picked out of the air.
    sword.SetPlace(OrnakSword::Place::Tribute);
    // Must be set before the flight, because `FlyIn` takes its landing pose from this slot.
    sword.supplyLandingSlot = room.safety.FreeLandingSlot(sword);
    return sword;
}

Routine SwordSupply::FlyIn(bool angry) {
    const Pace pace = angry ? kAngry : kCalm;
    const Handle sword = &inFlight->GetTransform();
    const Vector3 start = sword->Position();
    const Vector3 release = start + room.issuePoint->Forward() * kFeedLength;
    const auto feed = [&](float t) { sword->SetPosition(Lerp(start, release, angry ? t * t : t)); };
    co_await Tween(pace.feedSeconds, feed, Ease::Linear);

    if (angry) {
        room.PlayCue(OrnakRodedAudio::Cue::AngrySwordThrow, release);
    }
    const Pose thrown{release, sword->Rotation()};
    const Pose landing = room.safety.SupplyLandingPose(inFlight->supplyLandingSlot);
    const auto fly = [&](float t) {
        Pose pose = Lerp(thrown, landing, t);
        pose.position.y += std::sin(t * kPi) * kFlightArc;
        sword->SetPose(pose);
    };
    co_await Tween(pace.flightSeconds, fly, Ease::Linear);
}

void SwordSupply::Land() {
    // Emptying `inFlight` first makes a second call harmless, as when `CompleteAtOnce` comes in
    // the pause after a landing.
    if (const Handle<OrnakSword> sword = std::exchange(inFlight, nullptr)) {
        room.safety.ParkSupplySword(*sword);
    }
}

void SwordSupply::CompleteAtOnce() {
    if (!issuing || room.StartRecoveryRequired()) {
        return;
    }
    // The routine has to stop before the landing, or it would go on moving a parked sword and
    // issuing others.
    room.StopRoutine(delivery);
    Land();
    while (issued < count) {
        room.safety.ParkSupplySword(MakeNextSword());
    }
    Finish();
}

void SwordSupply::Finish() {
    issuing = false;
    // A delivery with free input did not set the room busy, so it must not clear that state
    // either.
    if (locksInput) {
        room.SetBusy(false);
    }
    room.RefreshDisplays();
}

}  // namespace Quorvane
