/*
 * Frees memory on phones in two ways. A coroutine releases unused assets at every third round, and
 * a component has the meshes under its object give up their data as it starts. Each half keeps one
 * file-level value between calls, which its own Reset sets back.
 */
#include "look/mobile_memory.h"

#include "engine/core/io/resources.h"
#include "engine/core/profile.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace Quorvane {
namespace {

constexpr int kDaysBetweenTrims = 3;

int lastRound = -1;
int releasedMeshes = 0;

bool CanRelease(const MeshRenderer& renderer) {
    return renderer.mesh && renderer.mesh->IsReadable() && renderer.mesh->Data().blendShapes.empty() &&
           !renderer.Owner().GetComponent<MeshCollider>();
}

}  // namespace

Routine RodedMobileAssetMemory::TrimBetweenDays(int round) {
    // Rounds 3, 6 and 9 are due, 0 and 4 are not. `lastRound` is set before the wait below, so a
    // second call for round 3 is turned away even within the same frame.
    const bool due = round >= kDaysBetweenTrims && round % kDaysBetweenTrims == 0 && round != lastRound;
    if (!Profile::Current().IsPhone() || !due) {
        co_return;
    }
    lastRound = round;

    // What the day's end has destroyed is gone only after this frame.
    co_await NextFrame();
    Resources::ReleaseUnused();
}

void RodedMobileAssetMemory::Reset() {
    lastRound = -1;
}

int RodedMobileMeshMemory::ReleasedMeshes() {
    return releasedMeshes;
}

void RodedMobileMeshMemory::Reset() {
    releasedMeshes = 0;
}

void RodedMobileMeshMemory::OnStart() {
    // Only a component on this very object is asked; one further down has no say.
    const auto* user = Owner().GetComponent<MeshDataUser>();
    if (!Profile::Current().IsPhone() || (user && user->NeedsMeshData())) {
        return;
    }
    Owner().ForEachComponentInChildren<MeshRenderer>(Search::IncludeInactive, [](const MeshRenderer& renderer) {
        if (CanRelease(renderer)) {
            renderer.mesh->ReleaseData();
            ++releasedMeshes;
        }
    });
}

}  // namespace Quorvane
