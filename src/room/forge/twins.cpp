/*
 * Makes a copy of a struck sword when the blow asked for one, and removes it when that blow is
 * rewound. Both swords receive the same fresh id, the source as its last clone strike and the twin
 * as its parent strike, and the undo finds the twin by that id. The copy is a snapshot with a new
 * serial, stripped of state that must stay with the source.
 */
#include "room/forge/twins.h"

#include "engine/render/camera.h"
#include "model/run/consumable_rules.h"
#include "room/room.h"
#include "workshop/first_person.h"

namespace Quorvane {
namespace {

constexpr float kDropHeight = 0.55f;
constexpr float kDropRoll = 80;
constexpr float kFarthestDrop = 0.85f;
constexpr float kNearestDrop = 0.15f;
constexpr float kProbeRadius = 0.2f;
constexpr float kObstacleClearance = 0.22f;

Pose PoseBehindPlayer(const OrnakRodedRoom& room) {
    const Transform& eye = room.view->GetTransform();
    const Ray back{room.player->GetTransform().Position() + kUp * kDropHeight,
                   ProjectOnPlane(-eye.Forward(), kUp).Normalized()};
    const std::optional<RayHit> obstacle = Physics::SphereCast(back, kProbeRadius, kFarthestDrop);
    // With nothing behind, the twin lands 0.85 away. An obstacle at 0.5 gives 0.28; one at 0.3
    // would give 0.08 and is raised to 0.15.
    const float distance = obstacle ? std::max(obstacle->distance - kObstacleClearance, kNearestDrop) : kFarthestDrop;
    return {back.At(distance), Quaternion::Euler(0, eye.Rotation().EulerAngles().y, kDropRoll)};
}

// A twin has its source's worth, but not its fever, its armed consumables or its claims on a rewind.
void ClearWhatIsNotCopied(SwordState& twin) {
    twin.adReforgeOffered = twin.adReforgeUsed = false;
    twin.noviceRewindUsed = twin.noviceRewindPending = twin.rewindNextStrikeProtected = false;

    RodedSwordEffects& effects = twin.effects;
    effects.charge = effects.bellowsHits = effects.oilHits = 0;
    effects.feverUntil = effects.feverStarted = 0;
    // `arms` points to the flag that a consumable sets on a sword; rules without one have nothing
    // to clear.
    for (const RodedConsumableRule& rule : RodedConsumables::All()) {
        if (rule.use.arms) {
            effects.*rule.use.arms = false;
        }
    }
    effects.sharedUndo.clear();
    effects.lastCloneStrike.clear();
}

}  // namespace

void ResolveSwordDuplicate(OrnakRodedRoom& room, OrnakSword& source) {
    // Reading the request also clears it, so one request makes one twin. A broken sword returns
    // before that and keeps its request.
    if (source.broken || !std::exchange(source.effects.duplicateRequested, false)) {
        return;
    }
    RodedSavedSword snapshot = source.Capture();
    snapshot.serial = room.stock.NextSwordSerial();
    OrnakSword& twin = room.stock.Make("Twin seal duplicate", PoseBehindPlayer(room), snapshot.serial, {});
    snapshot.Apply(twin);
    ClearWhatIsNotCopied(twin);
    // Has to follow the clearing and the snapshot, so that the new link is not wiped or
    // overwritten.
    twin.effects.cloneParentStrike = source.effects.lastCloneStrike = Random::UniqueId();

    twin.RebuildAppearance();
    room.safety.TrySafeSwordRelease(twin, true);
    room.stock.Add(twin);
}

void UndoSwordDuplicate(OrnakRodedRoom& room, OrnakSword& source) {
    const std::string link = std::exchange(source.effects.lastCloneStrike, {});
    if (link.empty()) {
        return;
    }
    // Walks a copy of the list, so that discarding a sword cannot disturb the loop.
    for (const Handle<OrnakSword> sword : std::vector(room.Swords().begin(), room.Swords().end())) {
        if (sword && sword != &source && sword->effects.cloneParentStrike == link) {
            room.stock.Discard(*sword);
        }
    }
}

}  // namespace Quorvane
