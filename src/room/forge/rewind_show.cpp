/*
 * Plays the picture of a rewind: one tween of fixed length turns a clock above the anvil and, for
 * a broken sword, draws nine small steel boxes into a row. The objects are made before the tween
 * and removed by a scope guard, so they also go if the routine is ended early. Without a clock
 * model the pieces still fly. The sword itself is only read here, for its broken state and its
 * material.
 */
#include "room/forge/rewind_show.h"

#include "engine/core/scope_exit.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "look/visual_registration.h"
#include "sword/sword.h"

namespace Quorvane {
namespace {

constexpr float kSeconds = 0.55f;

constexpr float kClockHeight = 0.3f;
constexpr float kClockScale = 0.6f;
// Over 0.55 s this makes a turn of 209 degrees.
constexpr float kClockDegreesPerSecond = -380;

constexpr int kPieceCount = 9;
constexpr Vector3 kPieceSize{0.065f, 0.012f, 0.035f};
constexpr Vector3 kScatter{0.4f, -0.35f, 0.22f};
constexpr Vector3 kTumble{27, 53, 0};
constexpr float kGatheredSpacing = 0.025f;
constexpr float kPieceArc = 0.12f;

Handle<Transform> MakeClock(Vector3 anvil) {
    const std::shared_ptr<Template> model = Resources::Load<Template>("Zerur/Relics/rewind");
    if (!model) {
        return nullptr;
    }
    Transform& clock = Instantiate(*model, Pose{anvil + kUp * kClockHeight}).GetTransform();
    clock.SetLocalScale(Vector3::Uniform(kClockScale));
    return &clock;
}

Handle<Transform> MakePiece(const OrnakSword& sword) {
    MeshRenderer& piece = RodedVisualRegistration::CreatePrimitive(Primitive::Cube);
    piece.Owner().SetName("Returning steel");
    piece.Owner().GetComponent<Collider>()->SetEnabled(false);
    piece.SetMaterial(sword.steel->GetMaterial());
    piece.GetTransform().SetLocalScale(kPieceSize);
    return &piece.GetTransform();
}

Pose PiecePose(int piece, Vector3 anvil, float gathered) {
    const int row = piece / 3;
    const Vector3 start = Scale({static_cast<float>(piece % 3 - 1), 1, static_cast<float>(row - 1)}, kScatter);
    const Vector3 end = kRight * (static_cast<float>(piece) - (kPieceCount - 1) / 2.0f) * kGatheredSpacing;
    return {anvil + Lerp(start, end, gathered) + kUp * kPieceArc * std::sin(gathered * kPi),
            Quaternion::Euler(kTumble * static_cast<float>(piece) * (1 - gathered))};
}

}  // namespace

Routine ShowRewind(Handle<Transform> anvilSocket, Quaternion facing, Handle<OrnakSword> sword) {
    const Vector3 anvil = anvilSocket->Position();
    const Handle<Transform> clock = MakeClock(anvil);
    std::vector<Handle<Transform>> pieces(sword->broken ? kPieceCount : 0);
    std::ranges::generate(pieces, [&] { return MakePiece(*sword); });
    const ScopeExit clearAway([&] {
        DestroyOwner(clock.Get());
        std::ranges::for_each(pieces, DestroyOwner, &Handle<Transform>::Get);
    });

    const auto tick = [&](float t) {
        if (clock) {
            clock->SetRotation(facing * Quaternion::Euler(0, 0, kClockDegreesPerSecond * kSeconds * t));
        }
        for (int i = 0; i < std::ssize(pieces); ++i) {
            // The tween is linear so that the clock turns evenly; the pieces get their own easing
            // here.
            pieces[i]->SetPose(PiecePose(i, anvil, SmoothStep(t)));
        }
    };
    co_await Tween(kSeconds, tick, Ease::Linear);
}

}  // namespace Quorvane
