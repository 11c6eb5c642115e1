/*
 * Keeps a fixed pool of small cubes and throws nine of them for each break. Initialize builds the
 * pool hidden, Emit places the next nine and restarts their age, and Update moves those still
 * young enough. A piece's age is its whole state: at the end of its life it is hidden and skipped
 * until Emit takes it again.
 */
#include "visuals/board/break_fragments.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene_object.h"
#include "look/visual_registration.h"

namespace Quorvane {
namespace {

constexpr int kShardsPerBreak = 9;
constexpr float kLifeSeconds = 1.25f;

}  // namespace

void RodedBreakFragments::Initialize(const std::shared_ptr<Material>& material) {
    for (Piece& piece : pieces) {
        MeshRenderer& shard = RodedVisualRegistration::CreatePrimitive(Primitive::Cube, &GetTransform());
        shard.Owner().SetName("Transient steel shard");
        Destroy(shard.Owner().GetComponent<Collider>());
        if (material) {
            shard.SetMaterial(material);
        }
        shard.Owner().SetActive(false);
        // The age goes back to infinity here, so Update passes the shard by until its first Emit.
        piece = {.body = &shard.GetTransform()};
    }
}

// The shards fan out from the middle one, in three heights, to the front and the back by turns.
void RodedBreakFragments::Emit(Vector3 origin) {
    for (int i = 0; i < kShardsPerBreak; ++i) {
        // The cursor runs on across breaks and wraps at 27, so a new break takes the pieces thrown
        // longest ago, even if they are still flying.
        Piece& piece = pieces[cursor++ % pieces.size()];
        if (!piece.body) {
            continue;
        }
        constexpr int kMiddleShard = kShardsPerBreak / 2;
        // From -4 to 4: the first shard starts 0.128 to the left and flies left at 0.68, while the
        // middle one goes straight up apart from its push to front or back.
        const auto side = static_cast<float>(i - kMiddleShard);
        const auto tier = static_cast<float>(i % 3);
        piece.body->SetPose({origin + Vector3{side * 0.032f, 0.025f, 0}, {}});
        piece.body->SetLocalScale({0.055f, 0.013f, 0.02f + 0.014f * tier});
        piece.velocity = {side * 0.17f, 1.3f + 0.3f * tier, i % 2 == 0 ? 0.3f : -0.3f};
        piece.spin = Vector3{5 + side, 3, 1 - side} * kRadiansToDegrees;
        piece.age = 0;
        piece.body->Owner().SetActive(true);
    }
}

void RodedBreakFragments::Update() {
    for (Piece& piece : pieces) {
        if (piece.body && piece.age < kLifeSeconds) {
            Fly(piece, Time::Delta());
        }
    }
}

void RodedBreakFragments::Fly(Piece& piece, float seconds) {
    Transform& body = *piece.body;
    piece.age += seconds;
    if (piece.age >= kLifeSeconds) {
        body.Owner().SetActive(false);
        return;
    }
    const Vector3 gained = Physics::kGravity * seconds;
    // Adding half the gained speed makes the path exact under constant gravity, so the arc does
    // not depend on the frame rate.
    body.SetPosition(body.Position() + (piece.velocity + gained / 2) * seconds);
    body.SetRotation(Quaternion::Euler(piece.spin * seconds) * body.Rotation());
    piece.velocity += gained;
}

}  // namespace Quorvane
