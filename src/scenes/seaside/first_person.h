/*
 * Declares the walker, whose motion can be driven by Update or directly through SimulateMotion,
 * with the spawn set by Initialize serving every later respawn.
 */
#pragma once

#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "scenes/seaside/walkthrough_input.h"

namespace Quorvane::Seaside {

/// Walks, sprints and jumps, and is put back where it began when it falls off the planet or strays too far.
class SeasideFirstPerson final : public Component {
public:
    // Optional: without it the walker still moves, and ApplyView does nothing.
    Handle<Camera> view;
    // Filled in by OnCreate from the owner when left empty.
    Handle<SeasideWalkthroughInput> input;
    float walkSpeed = 2.2f;
    float sprintSpeed = 3.5f;
    float eyeHeight = 1.6f;
    float gravity = 18;
    // Height of the jump's peak, from which the launch speed is worked out together with gravity.
    float jumpHeight = 0.75f;
    float rescueDistance = 22;
    // World height of the feet, not of the eyes, below which the walker is respawned.
    float rescueFloorY = -5;
    ENGINE_FIELDS(SeasideFirstPerson, view, input, walkSpeed, sprintSpeed, eyeHeight, gravity, jumpHeight,
                  rescueDistance, rescueFloorY)

    void Initialize(Vector3 floorPosition, float heading, float lookPitch);
    // With clearInput, touches still held down are ignored until they are lifted.
    void Respawn(bool clearInput);
    void SimulateMotion(Vector2 axes, bool jump, bool sprint, float deltaTime);
    void ApplyView();

    Vector3 SpawnPosition() const { return spawnPosition; }
    bool Grounded() const { return body && body->Grounded(); }
    float Yaw() const { return yaw; }
    float Pitch() const { return pitch; }
    // Includes the placement made by Initialize, so it is 1 before any rescue.
    int RespawnCount() const { return respawnCount; }

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

private:
    Handle<CharacterController> body;
    Vector3 spawnPosition;
    float spawnYaw = 0;
    float spawnPitch = 0;
    float yaw = 0;
    float pitch = 0;
    // Vertical speed, positive while rising and negative while falling.
    float fall = 0;
    int respawnCount = 0;
    bool initialized = false;
};

}  // namespace Quorvane::Seaside
