/*
 * Works out which swords are too tall for the window, and carries the damage to its bars.
 * `Initialize` makes the two sounds and starts the routine that fills `parts`, over which bending,
 * committing and straightening then loop. `Hit` stores the centre that `Bend` reads, so it has to
 * come first, and `Yield` sets the flag that ends all catching. `ResetRun` clears the damage but
 * keeps the prepared bars for the next run.
 */
#include "dragon/tribute/tribute_gate.h"

#include "dragon/sound_source.h"
#include "engine/scene/scene_object.h"
#include "sword/body/weapon_geometry.h"
#include "sword/sword.h"

namespace Quorvane {
namespace {

constexpr std::array<std::string_view, 4> kBarNames{"Square-section iron bar", "Security crossbar", "Bar collar",
                                                    "Pass-through lip"};
// A name alone does not make a bar the gate's own; it must also stand within this distance of the
// gate.
constexpr float kFarthestBar = 3;

constexpr Vector3 kSoundPosition{0, 1.4f, RodedTributeGate::Plane};
constexpr SoundSource kContact{"Gate blade contact", kSoundPosition, 0.35f, 3, 12, 0.7f, "Zerur/Audio/GateContact"};
constexpr SoundSource kTear{"Gate iron yielding", kSoundPosition, 0.35f, 3, 12, 0.9f, "Zerur/Audio/GateYield"};
constexpr float kContactHeight = 1.38f;

}  // namespace

Bounds RodedTributeGate::BoundsAt(const OrnakSword& sword, const Transform& frame, Quaternion rotation,
                                  bool bodyForPlacement) {
    const Transform& pivot = sword.GetTransform();
    const SceneObject* form = sword.broken ? nullptr : sword.ShownModel();
    // Takes off the sword's present world rotation and puts on the one asked for. When the two are
    // equal, as from `InWindow`, nothing turns.
    const Quaternion turn = rotation * pivot.Rotation().Inverse();
    const Matrix4 toFrame = frame.WorldToLocal();

    std::optional<Bounds> total;
    const auto measure = [&](const MeshRenderer& part) {
        if (part.Enabled() || (bodyForPlacement && !sword.broken)) {
            for (const Vector3 corner : part.mesh->LocalBounds().Corners()) {
                // The corner is taken relative to the pivot, so only the axes of the frame matter
                // here and not its origin.
                Include(total, toFrame.Direction(turn * (part.GetTransform().PointToWorld(corner) - pivot.Position())));
            }
        }
    };
    RodedWeaponGeometry::ForEachSolid(form ? form->GetTransform() : pivot, Search::ActiveOnly, measure);
    return total.value_or(Bounds{});
}

Bounds RodedTributeGate::InWindow(const OrnakSword& sword, const Transform& frame, bool bodyForPlacement) {
    Bounds box = BoundsAt(sword, frame, sword.GetTransform().Rotation(), bodyForPlacement);
    box.center += frame.PointToLocal(sword.GetTransform().Position());
    return box;
}

std::vector<Bounds> RodedTributeGate::Catching(std::span<const Handle<OrnakSword>> swords) const {
    std::vector<Bounds> boxes;
    for (const Handle<OrnakSword> sword : swords) {
        if (!broken && sword && !sword->broken) {
            boxes.push_back(InWindow(*sword, GetTransform(), true));
        }
    }
    // The test is strict: a box 0.5 high stays, and one of exactly 0.4 goes.
    std::erase_if(boxes, std::not_fn(ExceedsOpening));
    return boxes;
}

void RodedTributeGate::Initialize() {
    // `contact` doubles as the mark that this has run, so the calls from `Hit` and `Yield` do not
    // prepare the bars again.
    if (!contact) {
        contact = &kContact.CreateUnder(GetTransform());
        tear = &kTear.CreateUnder(GetTransform());
        StartRoutine(PrepareMeshes());
    }
}

Routine RodedTributeGate::PrepareMeshes() {
    co_await NextFrame();
    const std::vector<Handle<MeshRenderer>> bars = FindBars();
    for (const Handle<MeshRenderer> bar : bars) {
        // Frames pass between finding a bar and reaching it, so its handle is tested only when its
        // turn comes.
        if (bar && bar->mesh) {
            parts.emplace_back(*bar, GetTransform());
            co_await NextFrame();
        }
    }
    ready = true;
}

std::vector<Handle<MeshRenderer>> RodedTributeGate::FindBars() const {
    std::vector<Handle<MeshRenderer>> bars;
    if (const Transform* window = GetTransform().Parent()) {
        window->Owner().ForEachComponentInChildren<MeshRenderer>(Search::IncludeInactive, [&](MeshRenderer& bar) {
            if (std::ranges::count(kBarNames, bar.Name()) > 0 &&
                Distance(bar.GetTransform().Position(), GetTransform().Position()) <= kFarthestBar) {
                bars.emplace_back(&bar);
            }
        });
    }
    return bars;
}

int RodedTributeGate::PreparedVertexCount() const {
    int count = 0;
    for (const BendableBar& part : parts) {
        count += part.VertexCount();
    }
    return count;
}

void RodedTributeGate::Hit(float x) {
    Initialize();
    center = Clamp(x, -BendableBar::kSideTear, BendableBar::kSideTear);
    contact->GetTransform().SetLocalPosition({center, kContactHeight, Plane});
    contact->Play();
}

void RodedTributeGate::Yield() {
    Initialize();
    broken = true;
    ++snagCount;
    tear->Play();
}

void RodedTributeGate::Bend(float amount) {
    deformation = amount;
    for (const BendableBar& part : parts) {
        part.Bend(center, amount);
    }
}

void RodedTributeGate::CommitCollision() {
    std::ranges::for_each(parts, &BendableBar::CommitCollision);
}

// Puts back the final state with no sound and no steps between. It bends only the bars already in
// `parts`, so they must be `Ready`. The count is set and not raised, so restoring twice still
// gives 1.
void RodedTributeGate::RestoreDamage(float savedCenter) {
    center = savedCenter;
    broken = true;
    snagCount = 1;
    Bend(1);
    CommitCollision();
}

void RodedTributeGate::ResetRun() {
    std::ranges::for_each(parts, &BendableBar::Straighten);
    broken = false;
    deformation = 0;
    snagCount = 0;
    // The handles are empty if `Initialize` has not run.
    for (const Handle<AudioSource> source : {contact, tear}) {
        if (source) {
            source->Stop();
        }
    }
}

}  // namespace Quorvane
