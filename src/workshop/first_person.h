#pragma once

#include "engine/core/math/quaternion.h"
#include "engine/render/camera.h"
#include "sound/walker.h"

namespace Engine {
class CharacterController;
}

namespace Quorvane {

/// The player's body: it walks and looks about, glides into the work pose at the anvil, and shakes its eye. Its object
/// needs a `CharacterController`. Disable it to move the eye by other means, and hand it back with `AdoptViewPose`.
class OrnakFirstPerson final : public Walker {
public:
    /// Just ahead of the room, which must know in the same frame that a click was spent on taking control.
    static constexpr int kPriority = -1;

    /// The eye, on a child of the body.
    Handle<Camera> view;
    float walkSpeed = 1.9f;

    /// Degrees for each unit that the mouse moves, before the player's own setting.
    float sensitivity = 0.085f;
    float eyeHeight = 1.72f;

    /// The eye in the work pose. Whoever changes these for a large sword puts them back afterwards.
    float workLookPitch = 10;
    Vector3 workEyeOffset;
    float workFieldOfView = 61;
    ENGINE_FIELDS(OrnakFirstPerson, view, walkSpeed, sensitivity, eyeHeight, workLookPitch, workEyeOffset,
                  workFieldOfView)

    /// Stops walking, and looking with the mouse.
    bool actionLocked = false;

    /// The degrees by which a blow has thrown the eye up. It dies away by itself.
    float kick = 0;

    CharacterController& Body() const;
    float DistanceWalked() const override { return distanceWalked; }
    bool Working() const override { return working; }

    /// Whether the player has control: on the desktop a locked cursor, and with touch input a flag.
    bool Captured() const;
    void Capture();
    void ReleaseCursor();

    /// This frame's click took control, and must do nothing else.
    bool CapturedThisFrame() const;

    /// The newest punch replaces the last, while of two reward kicks the stronger stays.
    void Punch(float amount);
    void RewardKick(float strength);

    /// The strength and the clock of the fever's shake. Like a reward's, it is felt only in the work pose.
    float FeverCameraPower() const { return feverCameraPower; }
    float FeverCameraAge() const { return feverCameraAge; }
    void SetFeverCamera(float power, float age);

    /// Glides to where `stand` is now, and stays until the work ends.
    void BeginWork(const Transform& stand);
    void EndWork();

    /// Puts the eye at a world pose, with the body under it, and ends any work.
    void AdoptViewPose(Vector3 position, Quaternion rotation);

    /// Puts the body down, and leaves the eye's pitch as it is.
    void Place(Vector3 floorPosition, float heading);

    /// One step of walking. `axes` has x to the right and y forward.
    void Move(Vector2 axes, float seconds);

    void OnCreate() override;
    void OnStart() override { Capture(); }
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    static constexpr float kUsualFrameSeconds = 1.0f / 60;

    Transform& Eye() const;

    void AdoptOwnAngles();
    void FollowTouches();
    void FollowMouseAndKeys();
    void Look(Vector2 drag);
    void GlideToWork();
    void Halt();
    void DropInput();

    void UndoFeverRotation();
    void PoseEye();

    Vector3 velocity;
    float fall = 0;
    float previousMoveDelta = kUsualFrameSeconds;
    float distanceWalked = 0;
    float yaw = 0;
    float pitch = 0;

    bool mobileCaptured = true;
    std::int64_t captureFrame = -1;

    bool working = false;
    Vector3 workPosition;
    Quaternion workRotation;
    float workBlend = 0;

    float originalFov = 0;
    float rewardImpulse = 0;
    float feverCameraPower = 0;
    float feverCameraAge = 0;
    Quaternion previousFeverRotation;
};

}  // namespace Quorvane
