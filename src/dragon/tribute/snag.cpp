/*
 * Plays the collection when swords catch on the window's bars. One blade, the one with the largest
 * girth, decides where the gate is hit and how far the claw gets first. Catch, Regrip, TearThrough
 * and Settle have to run in this order, because the haul's distance and grip are carried on from
 * one to the next until it is hidden.
 */
#include "dragon/tribute/snag.h"

#include "dragon/dragon_tribute.h"
#include "dragon/motion.h"
#include "dragon/tribute/tribute_gate.h"
#include "engine/audio/source.h"

namespace Quorvane {
namespace {

constexpr float kShortestPull = 0.055f;
constexpr float kLongestPull = 0.3f;
constexpr float kRebound = 0.065f;
constexpr float kWindUp = 0.025f;
constexpr float kLoosenedGrip = 0.55f;

constexpr float kCatchSeconds = 0.16f;
constexpr float kContactSeconds = 0.18f;
constexpr float kHesitationSeconds = 1;
constexpr float kRegripSeconds = 0.82f;
constexpr float kHeaveSeconds = 0.085f;
constexpr float kYieldSeconds = 0.34f;
constexpr float kSettleSeconds = 0.32f;

constexpr float kDuckSeconds = 0.85f;
constexpr float kDuckGain = 0.35f;

class Snag {
public:
    // The hit distance is the gap between the blade's far side and the bars, kept within limits: a
    // gap of 0.02 counts as 0.055, one of 0.5 as 0.3.
    Snag(RodedDragonTribute& dragon, const Haul& haul, const Bounds& blade)
        : dragon(dragon),
          gate(dragon.Gate()),
          haul(haul),
          hitX(blade.center.x),
          hitDistance(Clamp(RodedTributeGate::Plane - blade.Max().z, kShortestPull, kLongestPull)),
          restingView(dragon.View().LocalPose()) {}

    Routine Catch() const {
        dragon.SetStage("GateCatchApproach");
        co_await SnatchTween(kCatchSeconds, [&](float u) { haul.Drag((1 - (1 - u) * (1 - u)) * hitDistance, 0, 1); });

        dragon.SetStage("GateContact");
        gate.Hit(hitX);
        co_await SnatchTween(kContactSeconds, [&](float u) {
            haul.Drag(hitDistance - kRebound * Arch(u), -2.5f * Arch(u), Lerp(1, kLoosenedGrip, u));
            dragon.View().SetLocalPose(Jolted(restingView, {}, {-0.65f * Arch(u), 0, 0}));
        });
        dragon.View().SetLocalPose(restingView);
    }

    Routine Regrip() const {
        dragon.SetStage("GateHesitate");
        co_await Wait(kHesitationSeconds);
        co_await SnatchTween(kRegripSeconds, [&](float u) {
            // The grip stays at 0.55 for the first 38% of the time, about 0.31 s, and is full
            // again at the end.
            const float grip = Lerp(kLoosenedGrip, 1, SmoothStep(InverseLerp(0.38f, 1, u)));
            haul.Drag(hitDistance - kWindUp * Arch(u), -1.2f * Arch(u), grip);
        });

        dragon.SetStage("GateHeave");
        dragon.snatch->Play();
        co_await SnatchTween(kHeaveSeconds, [&](float u) { haul.Drag(hitDistance - kWindUp * u, 0, 1); });
    }

    Routine TearThrough() const {
        // Until the gate is ready the claw holds the wound-up pose in which Regrip left it.
        co_await WaitUntil([&] { return gate.Ready(); });
        gate.Yield();
        dragon.SetStage("GateYield");
        dragon.DuckAmbience(kDuckSeconds, kDuckGain);
        co_await SnatchTween(kYieldSeconds, [&](float u) {
            // The bars are fully bent at 58% of the time, when the haul has gone only a third of
            // its way, so they open ahead of the swords.
            gate.Bend(SmoothStep(u / 0.58f));
            haul.Drag(Lerp(hitDistance - kWindUp, Haul::kOutOfSight, u * u), 12 * Arch(u), 1);
            const float jolt = Arch(Clamp01(2.5f * u)) * std::exp(-2 * u);
            dragon.View().SetLocalPose(Jolted(restingView, jolt * Vector3{0.007f * std::sin(30 * u), 0.014f, -0.028f},
                                              jolt * Vector3{-1.7f, 0, 0.65f}));
        });
        haul.Hide();
    }

    Routine Settle() const {
        dragon.SetStage("GateSettle");
        // The quiver fades with 1 - u, so the last bend is exactly 1, and that is the shape baked
        // into the collider afterwards.
        co_await SnatchTween(kSettleSeconds, [&](float u) { gate.Bend(1 + (1 - u) * 0.045f * Arch(3 * u)); });
        gate.CommitCollision();
        dragon.View().SetLocalPose(restingView);
    }

private:
    RodedDragonTribute& dragon;
    RodedTributeGate& gate;
    const Haul& haul;
    float hitX;

    // How far the claw gets before the blade meets the bars.
    float hitDistance;
    Pose restingView;
};

}  // namespace

// The list must not be empty, since the maximum of an empty range is undefined; Collect comes here
// only with at least one entry. The four steps share the Snag in this frame, which lives until the
// last has finished.
Routine SnaggedCollection(RodedDragonTribute& dragon, const Haul& haul, std::span<const Bounds> catching) {
    const auto girth = [](const Bounds& box) { return box.extents.x + box.extents.y; };
    const Snag snag(dragon, haul, std::ranges::max(catching, {}, girth));
    co_await snag.Catch();
    co_await snag.Regrip();
    co_await snag.TearThrough();
    co_await snag.Settle();
}

}  // namespace Quorvane
