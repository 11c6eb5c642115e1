/*
 * Declares the component that builds the walkthrough in OnCreate and reverses it in OnDestroy,
 * with the private records in between holding the state to restore.
 */
#pragma once

#include <vector>

#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/template.h"
#include "scenes/seaside/first_person.h"

namespace Quorvane::Seaside {

/// Turns and scales the planet until its house stands upright at the origin, and sets a walker down inside. Destroying
/// it puts everything back.
class SeasideWalkthroughBootstrap final : public Component {
public:
    static constexpr int kPriority = -2000;

    Handle<Transform> planet;
    Handle<Transform> house;
    Handle<Camera> previewCamera;
    Handle<Light> sunlight;
    std::shared_ptr<Template> walkerTemplate;
    // In the house's own space; Initialize converts it once the house has been placed.
    Vector3 spawnInHouse{-0.6f, 0.04f, 1.35f};
    float spawnYaw = -12;
    float spawnPitch = 22;
    // Reach around the spawn point within which terrain lacking a collider is given one.
    float coastColliderRadius = 26;
    ENGINE_FIELDS(SeasideWalkthroughBootstrap, planet, house, previewCamera, sunlight, walkerTemplate, spawnInHouse,
                  spawnYaw, spawnPitch, coastColliderRadius)

    void Initialize();
    // Null until Initialize has succeeded.
    SeasideFirstPerson* Player() const { return player.Get(); }
    int AddedCoastColliders() const { return static_cast<int>(colliders.size()); }

    void OnCreate() override { Initialize(); }
    void OnDestroy() override;

private:
    // Holds the block by value, so later changes to the renderer's properties leave this copy
    // alone.
    struct RendererState {
        Handle<Renderer> renderer;
        PropertyBlock block;
    };

    // The pose is in world space while the scale is local to the parent, so restoring needs the
    // parent back first.
    struct Placement {
        Handle<Transform> part;
        Handle<Transform> parent;
        Pose pose;
        Vector3 scale;
    };

    void StandHouseUpright();
    void AnchorTerrainPattern();
    void AddCoastColliders(Vector3 spawn);

    Handle<SeasideFirstPerson> player;
    Handle<Transform> root;
    std::vector<Handle<Collider>> colliders;
    std::vector<RendererState> rendererStates;
    std::vector<Placement> placements;
    Quaternion sunRotation;
    bool previewWasEnabled = false;
    // Makes a second Initialize do nothing, and tells OnDestroy whether there is anything to undo.
    bool initialized = false;
};

}  // namespace Quorvane::Seaside
