/*
 * Runs the collecting of the swords as one sequence of awaited steps. After the view has turned
 * and the approach has passed, Collect asks the gate which swords will catch; the answer sets
 * where the claw closes, when the snatch sound plays, and whether the haul leaves by a plain
 * Snatch or through SnaggedCollection. One Haul, kept in the coroutine's frame, carries the claw
 * and the swords through either way.
 */
#include "dragon/dragon_tribute.h"
#include "dragon/motion.h"
#include "dragon/tribute/snag.h"
#include "dragon/tribute/tribute_gate.h"
#include "engine/audio/source.h"
#include "engine/core/random.h"

namespace Quorvane {
namespace {

constexpr Vector3 kWindowTarget{0, 1.62f, -0.08f};
constexpr float kTurnSeconds = 0.4f;
constexpr float kShortestSuspense = 0.95f;
constexpr float kLongestSuspense = 1.25f;

constexpr Vector3 kApproachFrom{0.9f, 1.05f, 5};
constexpr Vector3 kApproachTo{0.12f, 1.05f, 1.1f};
constexpr float kApproachSeconds = 1.45f;
constexpr float kDistantVolume = 0.95f;
constexpr float kDuckSeconds = 1.6f;
constexpr float kDuckGain = 0.38f;
constexpr float kListenSeconds = 0.12f;

constexpr Vector3 kContact{-0.025f, -0.004f, -0.37f};
constexpr float kGripHeight = 1.2f;
constexpr float kHighestReach = 0.3f;
constexpr float kWidestReach = 0.18f;
constexpr float kEnterSeconds = 0.18f;
constexpr float kGripSeconds = 0.085f;
constexpr float kSnatchSeconds = 0.24f;
constexpr float kInspectSeconds = 0.65f;

// Its time is that of a thump in the approach's clip.
struct Footfall {
    float time;
    float seconds;
    float strength;
    float decay;

    float Age(float now) const { return std::max(now - time, 0.0f); }
    // The argument of Arch runs from 0 to 1 between 0.08 and 0.36 s for the far step, and between
    // 0.72 and 1.06 s for the near one.
    float Dip(float now) const { return strength * std::exp(-decay * Age(now)) * Arch(Clamp01(Age(now) / seconds)); }
};

constexpr Footfall kFarStep{0.08f, 0.28f, 0.58f, 4};
constexpr Footfall kNearStep{0.72f, 0.34f, 1, 3};

Pose ShakenByFootfalls(const Pose& view, float now) {
    const float dip = kFarStep.Dip(now) + kNearStep.Dip(now);
    // The sine is 0 until the near step lands; after that the tremor's strength halves about every
    // 0.1 s.
    const float tremor = 0.002f * std::sin(24 * kNearStep.Age(now)) * std::exp(-7 * kNearStep.Age(now));
    return Jolted(view, {tremor, -0.026f * dip, 0}, {0.6f * dip, 0, 0.11f * dip});
}

Routine LookAtWindow(RodedDragonTribute& dragon) {
    Transform& view = dragon.View();
    const Quaternion from = view.Rotation();
    const Quaternion to = Quaternion::LookRotation(dragon.GetTransform().PointToWorld(kWindowTarget) - view.Position());
    co_await Tween(kTurnSeconds, [&](float progress) { view.SetRotation(Slerp(from, to, progress)); });
    dragon.frozenView.KeepPose();
}

// The claw comes down on top of the tallest of the swords that will catch.
Vector3 ContactPoint(std::span<const Bounds> catching) {
    const auto tallest = std::ranges::max_element(catching, {}, [](const Bounds& box) { return box.Max().y; });
    // Example: a top at 1.4 with its centre 0.2 aside moves the grip 0.1 aside and 0.2 up; a top
    // at 1.6 would ask for 0.4 but is held to 0.3. With no catching sword, or only low ones, the
    // grip stays at kContact.
    if (tallest == catching.end() || tallest->Max().y <= kGripHeight) {
        return kContact;
    }
    return kContact + Vector3{Clamp(tallest->center.x / 2, -kWidestReach, kWidestReach),
                              std::min(tallest->Max().y - kGripHeight, kHighestReach), 0};
}

}  // namespace

Routine RodedDragonTribute::ApproachWindow() {
    SetStage("Approaching");
    approach->Play();
    DuckAmbience(kDuckSeconds, kDuckGain);
    const Pose restingView = View().LocalPose();
    // Every frame shakes the saved resting pose, not the last shaken one, so the offsets cannot
    // add up. Progress is turned back into seconds because the footfalls are timed in those.
    co_await SnatchTween(kApproachSeconds, [&](float progress) {
        approach->GetTransform().SetLocalPosition(Lerp(kApproachFrom, kApproachTo, progress));
        approach->volume = Lerp(kDistantVolume, 1, progress);
        View().SetLocalPose(ShakenByFootfalls(restingView, kApproachSeconds * progress));
    });
    View().SetLocalPose(restingView);
    approach->Stop();
    SetStage("Listening");
    co_await Wait(kListenSeconds);
}

Routine RodedDragonTribute::Collect(std::vector<Handle<OrnakSword>> swords) {
    FreezeView();
    SetStage("BellWait");
    co_await LookAtWindow(*this);
    co_await Wait(Random(Random::FreshSeed()).Range(kShortestSuspense, kLongestSuspense));
    co_await ApproachWindow();

    const std::vector<Bounds> catching = Gate().Catching(swords);
    Haul haul(claw, ContactPoint(catching));
    SetStage("ClawEnter");
    co_await SnatchTween(kEnterSeconds, [&](float progress) { haul.Reach(progress); });
    SetStage("ClawGrip");
    // When something catches, Regrip plays this sound instead, at the heave.
    if (catching.empty()) {
        snatch->Play();
    }
    co_await SnatchTween(kGripSeconds, [&](float progress) { haul.Grip(progress); });
    // The poses recorded here are the base for every later Snatch or Drag, so this has to come
    // before them.
    haul.Take(swords, GetTransform());

    if (catching.empty()) {
        SetStage("Collecting");
        co_await SnatchTween(kSnatchSeconds, [&](float progress) { haul.Snatch(progress); });
    } else {
        co_await SnaggedCollection(*this, haul, catching);
    }
    haul.Hide();
    SetStage("Inspecting");
    co_await Wait(kInspectSeconds);
}

}  // namespace Quorvane
