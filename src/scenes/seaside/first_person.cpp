/*
 * Turns one frame of input into looking and walking. Update applies yaw to the body and keeps
 * pitch for the camera, SimulateMotion integrates vertical speed and moves the character
 * controller, and ApplyView places the camera last. Respawn resets speed and view to the stored
 * spawn, which Initialize must set before motion does anything.
 */
#include "scenes/seaside/first_person.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace Quorvane::Seaside {
namespace {

constexpr float kDefaultPitch = 10;
// Pitch grows downwards, so the upper limit of the view is the negative number.
constexpr float kHighestPitch = -80;
constexpr float kLowestPitch = 85;
constexpr float kGroundPress = 2;
constexpr float kFastestFall = 25;
// Caps the motion after a slow frame: a frame of 0.3 s moves the walker as if 0.05 s had passed.
constexpr float kLongestStep = 0.05f;

}  // namespace

void SeasideFirstPerson::Initialize(Vector3 floorPosition, float heading, float lookPitch) {
    spawnPosition = floorPosition;
    spawnYaw = heading;
    spawnPitch = lookPitch;
    initialized = true;
    Respawn(false);
}

void SeasideFirstPerson::Respawn(bool clearInput) {
    fall = 0;
    yaw = spawnYaw;
    pitch = spawnPitch;
    GetTransform().SetPose({spawnPosition, Quaternion::Euler(0, yaw, 0)});
    ApplyView();
    if (clearInput && input) {
        input->Clear();
    }
    ++respawnCount;
}

void SeasideFirstPerson::SimulateMotion(Vector2 axes, bool jump, bool sprint, float deltaTime) {
    if (!initialized || !body || !body->Enabled() || deltaTime <= 0) {
        return;
    }
    if (Grounded() && jump) {
        // Launch speed that just reaches jumpHeight: sqrt(2 * 18 * 0.75) is about 5.2.
        fall = std::sqrt(2 * gravity * jumpHeight);
    } else if (Grounded() && fall < 0) {
        // A small downward speed holds the walker against the ground, instead of letting fall
        // build up while standing.
        fall = -kGroundPress;
    }
    const float step = std::min(deltaTime, kLongestStep);
    fall = std::max(fall - gravity * step, -kFastestFall);

    // Clamping stops diagonal keys from being 1.41 times faster, yet leaves a half-pushed stick
    // slow.
    const Vector3 direction = ClampLength(GetTransform().DirectionToWorld({axes.x, 0, axes.y}), 1);
    const MoveContacts hit = body->Move((direction * (sprint ? sprintSpeed : walkSpeed) + kUp * fall) * step);
    if (hit.above && fall > 0) {
        fall = 0;
    } else if (hit.below && fall < 0) {
        fall = -kGroundPress;
    }

    const Vector3 feet = GetTransform().Position();
    if (feet.y < rescueFloorY || Distance(feet, spawnPosition) > rescueDistance) {
        Respawn(true);
    }
}

void SeasideFirstPerson::ApplyView() {
    if (view) {
        view->GetTransform().SetLocalPose({kUp * eyeHeight, Quaternion::Euler(pitch, 0, 0)});
    }
}

void SeasideFirstPerson::OnCreate() {
    body = Owner().GetComponent<CharacterController>();
    if (!input) {
        input = &Owner().GetOrAddComponent<SeasideWalkthroughInput>();
    }
}

void SeasideFirstPerson::OnStart() {
    if (!initialized) {
        // Runs when nobody called Initialize before the start; the present place then becomes the
        // spawn.
        Initialize(GetTransform().Position(), GetTransform().Rotation().EulerAngles().y, kDefaultPitch);
    }
}

void SeasideFirstPerson::Update() {
    if (input->RespawnPressed()) {
        Respawn(true);
        return;
    }
    // The delta is already in degrees for this frame, so it isn't multiplied by time.
    yaw += input->LookDelta().x;
    pitch = Clamp(pitch - input->LookDelta().y, kHighestPitch, kLowestPitch);
    GetTransform().SetRotation(Quaternion::Euler(0, yaw, 0));
    SimulateMotion(input->Move(), input->JumpPressed(), input->SprintHeld(), Time::Delta());
    ApplyView();
}

}  // namespace Quorvane::Seaside
