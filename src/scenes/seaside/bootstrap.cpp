/*
 * Moves the planet and house under a runtime root so that the house lands upright at the world
 * origin, then adapts sun, terrain material and colliders and spawns the player. Each step records
 * what it changes, and OnDestroy plays those records back. The house must be moved first, since
 * the spawn point, sun turn and terrain matrix are all derived from the new placement.
 */
#include "scenes/seaside/bootstrap.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/materials/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace Quorvane::Seaside {
namespace {

constexpr std::string_view kTerrainShader = "Quorvane/MessengerPlanet/Terrain";
constexpr std::string_view kUseSourceMatrix = "_UseSourceMatrix";
constexpr std::array kSourceRows{"_SourceRow0", "_SourceRow1", "_SourceRow2"};

bool IsTerrain(const MeshRenderer& renderer) {
    return renderer.mesh && renderer.GetMaterial() && renderer.GetMaterial()->ShaderName() == kTerrainShader;
}

}  // namespace

void SeasideWalkthroughBootstrap::Initialize() {
    if (initialized) {
        return;
    }
    if (!planet || !house || !walkerTemplate) {
        Log::Error("Seaside walkthrough needs the planet, house and player prefab.");
        return;
    }
    StandHouseUpright();
    // Set as soon as the world has moved, so OnDestroy undoes it from here on. If
    // StandHouseUpright throws, nothing has been changed yet.
    initialized = true;
    if (sunlight) {
        sunRotation = sunlight->GetTransform().Rotation();
        // The sun gets the root's turn as well, so light still meets the planet from the same
        // side.
        sunlight->GetTransform().SetRotation(root->Rotation() * sunRotation);
    }
    if (previewCamera) {
        previewWasEnabled = previewCamera->Enabled();
        previewCamera->SetEnabled(false);
    }
    AnchorTerrainPattern();
    // World coordinates, so this has to follow the move of the house.
    const Vector3 spawn = house->PointToWorld(spawnInHouse);
    AddCoastColliders(spawn);

    SceneObject& walker = Instantiate(walkerTemplate->Root());
    walker.SetName("海边体验角色 · 第一人称");
    player = walker.GetComponent<SeasideFirstPerson>();
    player->Initialize(spawn, spawnYaw, spawnPitch);
}

void SeasideWalkthroughBootstrap::OnDestroy() {
    if (!initialized) {
        return;
    }
    DestroyOwner(player.Get());
    for (const auto& [renderer, block] : rendererStates) {
        if (renderer) {
            renderer->Properties() = block;
        }
    }
    for (const Handle<Collider>& collider : colliders) {
        Destroy(collider.Get());
    }
    // Parts return to their old parents before the root is destroyed. The parent is set ahead of
    // the pose and local scale, which were recorded under it.
    for (const auto& [part, parent, pose, scale] : placements) {
        if (part) {
            part->SetParent(parent.Get());
            part->SetPose(pose);
            part->SetLocalScale(scale);
        }
    }
    if (sunlight) {
        sunlight->GetTransform().SetRotation(sunRotation);
    }
    if (previewCamera) {
        previewCamera->SetEnabled(previewWasEnabled);
    }
    DestroyOwner(root.Get());
}

void SeasideWalkthroughBootstrap::StandHouseUpright() {
    const float scale = house->WorldScale().x;
    if (scale <= 0) {
        throw std::runtime_error("House scale must be positive.");
    }
    const Quaternion turn = house->Rotation().Inverse();
    // The root maps a point p to offset + turn * p / scale, which sends the house's position to
    // zero. For an unturned house at (0, 50, 0) with scale 2, the offset is (0, -25, 0) and 50 / 2
    // - 25 = 0. Scale is read from x alone, so it is taken to be uniform.
    const Vector3 offset = -(turn * house->Position()) / scale;
    root = &CreateObject("Seaside walkthrough world (runtime)", &GetTransform()).GetTransform();
    for (const Handle<Transform>& part : {planet, house}) {
        placements.push_back({part, part->Parent(), part->GetPose(), part->LocalScale()});
        part->SetParent(root.Get());
    }
    root->SetPose({offset, turn});
    root->SetLocalScale(kUnitScale / scale);
}

void SeasideWalkthroughBootstrap::AnchorTerrainPattern() {
    // WorldToLocal leads from the moved world back to the places before the move. Transposing
    // makes its rows readable as columns; the fourth row of an affine matrix is always 0, 0, 0, 1,
    // so three are enough.
    const Matrix4 rows = root->WorldToLocal().Transposed();
    for (Renderer* renderer : planet->Owner().GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        if (!renderer->GetMaterial() || !renderer->GetMaterial()->Has(kUseSourceMatrix)) {
            continue;
        }
        PropertyBlock& block = renderer->Properties();
        // The block is copied before it is changed, which gives OnDestroy the untouched values.
        rendererStates.push_back({renderer, block});
        block.SetFloat(kUseSourceMatrix, 1);
        for (std::size_t row = 0; row < kSourceRows.size(); ++row) {
            block.SetVector(kSourceRows[row], rows.columns[row]);
        }
    }
}

void SeasideWalkthroughBootstrap::AddCoastColliders(Vector3 spawn) {
    for (const MeshRenderer* land : planet->Owner().GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) {
        // Measured to the nearest point of the bounds, not the centre: a wide patch centred 40
        // away still counts if its edge comes within 26.
        const bool near = Distance(land->WorldBounds().ClosestPoint(spawn), spawn) <= coastColliderRadius;
        // Land that has a collider keeps it and is not recorded, so OnDestroy removes only those
        // added here.
        if (near && IsTerrain(*land) && !land->Owner().GetComponent<Collider>()) {
            MeshCollider& collider = land->Owner().AddComponent<MeshCollider>();
            collider.mesh = land->mesh;
            colliders.emplace_back(&collider);
        }
    }
}

}  // namespace Quorvane::Seaside
