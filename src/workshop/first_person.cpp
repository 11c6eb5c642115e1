/*
 * Moves the player's body and eye, either walking freely or held at a work place. Update decides
 * who has control and then glides to the work place, follows touches, or follows mouse and keys;
 * these change the body, yaw and pitch. LateUpdate afterwards builds the eye's pose from those
 * values and lays the shakes on top. BeginWork and EndWork switch between the two modes, and
 * EndWork reads the angles back so that walking resumes from the view as it stands.
 */
#include "workshop/first_person.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scene_object.h"
#include "model/settings/user_settings.h"
#include "widgets/touch/mobile_input.h"
#include "workshop/play_gates.h"
#include "workshop/walk_keys.h"

namespace Quorvane {
namespace {

constexpr float kTouchLookFactor = 2.4f;
// Pitch is negative upwards.
constexpr float kHighestPitch = -70;
constexpr float kLowestPitch = 75;

constexpr float kAcceleration = 12;
constexpr float kLeastAxesSquared = 0.01f;
constexpr float kStepAlwaysAllowed = 0.1f;
constexpr float kGravity = 18;
constexpr float kGroundPress = 2;
constexpr float kFastestFall = 12;

constexpr float kWorkGlideSpeed = 3.5f;
constexpr float kWorkTurnRate = 12;
constexpr float kWorkBlendRate = 10;

constexpr float kStrongestKick = 1.4f;
constexpr float kKickFadePerSecond = 7;
constexpr float kKickRoll = 0.13f;
constexpr float kKickWidening = 0.35f;

/// What a shake of full strength does to the eye at one moment.
struct Shake {
    Vector3 offset;
    Vector3 angles;
    float narrowing;
};

Shake RewardShake(float t) {
    return {.offset = {0.009f * std::sin(103 * t), 0.006f * std::cos(89 * t), 0},
            .angles = {0.4f * std::sin(83 * t), 0, 0.32f * std::cos(97 * t)},
            .narrowing = 1.1f};
}

// The narrowing swings between 1.1 and 3.9, so at positive strength this shake never widens the
// view.
Shake FeverShake(float t) {
    return {.offset = {0.013f * std::sin(93 * t), 0.009f * std::cos(117 * t), 0.008f * std::sin(32 * t)},
            .angles = {0.65f * std::sin(81 * t), 0.38f * std::sin(67 * t), 1.15f * std::sin(23 * t)},
            .narrowing = 1.4f * std::sin(32 * t) + 2.5f};
}

/// Gives back the turn that it added.
Quaternion Apply(const Shake& shake, float strength, Camera& view) {
    Transform& eye = view.GetTransform();
    const Quaternion turn = Quaternion::Euler(shake.angles * strength);
    eye.SetLocalPose({eye.LocalPosition() + shake.offset * strength, eye.LocalRotation() * turn});
    view.fieldOfView -= shake.narrowing * strength;
    return turn;
}

float KeyAxis(Key less, Key lessArrow, Key more, Key moreArrow) {
    // A letter and its arrow held together count once, and opposite directions cancel out.
    const auto push = [](Key key, Key arrow) { return Input::Held(key) || Input::Held(arrow) ? 1.0f : 0.0f; };
    return push(more, moreArrow) - push(less, lessArrow);
}

float PitchOf(Quaternion rotation) {
    // An angle of 350 has to count as -10, because Look clamps pitch between -70 and 75.
    return SignedDegrees(rotation.EulerAngles().x);
}

Quaternion Heading(float yaw) {
    return Quaternion::Euler(0, yaw, 0);
}

}  // namespace

Vector2 WalkKeyAxes() {
    return {KeyAxis(Key::A, Key::Left, Key::D, Key::Right), KeyAxis(Key::S, Key::Down, Key::W, Key::Up)};
}

CharacterController& OrnakFirstPerson::Body() const {
    return *Handle(Owner().GetComponent<CharacterController>());
}

bool OrnakFirstPerson::Captured() const {
    // With a mouse the cursor lock is itself the state, so control ends whenever the lock is lost;
    // touch has no lock and needs its own flag.
    return RodedMobileInput::Enabled() ? mobileCaptured : Cursor::Locked();
}

void OrnakFirstPerson::Capture() {
    mobileCaptured = true;
    Cursor::SetLocked(!RodedMobileInput::Enabled());
}

void OrnakFirstPerson::ReleaseCursor() {
    mobileCaptured = false;
    Cursor::SetLocked(false);
}

bool OrnakFirstPerson::CapturedThisFrame() const {
    return captureFrame == Time::Frame();
}

void OrnakFirstPerson::Punch(float amount) {
    // Replaces the kick in progress, even by a weaker one, whereas RewardKick keeps the stronger
    // of the two.
    kick = std::min(amount, kStrongestKick);
}

void OrnakFirstPerson::RewardKick(float strength) {
    rewardImpulse = std::max(rewardImpulse, std::min(strength, kStrongestKick));
}

void OrnakFirstPerson::SetFeverCamera(float power, float age) {
    feverCameraPower = power;
    feverCameraAge = age;
}

void OrnakFirstPerson::BeginWork(const Transform& stand) {
    working = true;
    workPosition = stand.Position();
    workRotation = stand.Rotation();
    Halt();
}

void OrnakFirstPerson::EndWork() {
    // Has to come before AdoptOwnAngles, which would otherwise read the shake into the pitch.
    UndoFeverRotation();
    feverCameraPower = 0;
    working = false;
    AdoptOwnAngles();
    Halt();
}

void OrnakFirstPerson::AdoptViewPose(Vector3 position, Quaternion rotation) {
    // The given position is that of the eye, so the floor lies one eye height below it.
    Place(position - kUp * eyeHeight, rotation.EulerAngles().y);
    pitch = PitchOf(rotation);
    Eye().SetLocalPosition(kUp * eyeHeight);
    Eye().SetRotation(rotation);
    feverCameraPower = 0;
    // The new rotation holds no fever turn, so there must be none left for LateUpdate to take off.
    previousFeverRotation = {};
    working = false;
    // Skips the easing out of the work pose, which would pull the eye away from the adopted view.
    workBlend = 0;
    kick = 0;
}

void OrnakFirstPerson::Place(Vector3 floorPosition, float heading) {
    GetTransform().SetPose({floorPosition, Heading(heading)});
    yaw = heading;
    fall = 0;
    Halt();
}

void OrnakFirstPerson::Move(Vector2 axes, float seconds) {
    if (working || seconds <= 0 || actionLocked) {
        return;
    }
    // A hitch must not fling the player across the room, yet a steadily slow machine walks at full speed.
    const float step = std::min(seconds, std::max(2 * previousMoveDelta, kStepAlwaysAllowed));
    // After a frame of 0.016 s, one of 0.5 s walks for just 0.1 s. If the next also takes 0.5 s,
    // its limit is 1 s and it counts in full.
    previousMoveDelta = seconds;

    // Clamping keeps diagonals from being faster: (1, 1) is cut to length 1, while a stick pushed
    // halfway still walks at half speed.
    const Vector3 wish = GetTransform().DirectionToWorld(ClampLength(Vector3{axes.x, 0, axes.y}, 1)) * walkSpeed;
    const bool pushed = axes.LengthSquared() > kLeastAxesSquared;
    // Speed builds up gradually, but letting go stops the player at once. A push of 0.1 or less
    // counts as letting go.
    velocity = pushed ? MoveTowards(velocity, wish, kAcceleration * step) : Vector3{};
    if (Body().Grounded() && fall < 0) {
        // A small steady push downwards keeps the body in contact with the floor, and drops the
        // speed gathered in a fall.
        fall = -kGroundPress;
    }
    fall = std::max(fall - kGravity * seconds, -kFastestFall);

    const Vector3 before = GetTransform().Position();
    // The limited step applies to walking alone; falling goes by the full frame time.
    Body().Move(velocity * step + kUp * (fall * seconds));
    // Measured from where the body really went, so walking straight into a wall adds nothing, and
    // neither does falling.
    distanceWalked += ProjectOnPlane(GetTransform().Position() - before, kUp).Length();
}

void OrnakFirstPerson::OnCreate() {
    AdoptOwnAngles();
    originalFov = view->fieldOfView;
}

void OrnakFirstPerson::Update() {
    // Comes before the capture below, so a click made while something blocks play does not take
    // the cursor.
    if (PlayGates::AnyBlocks() || PlayGates::MenuConsumedEscape()) {
        velocity = {};
        return;
    }
    if (RodedMobileInput::Enabled()) {
        // Touch play is not captured from here; it waits for a call to Capture.
        Cursor::SetLocked(false);
    } else if (!Captured() && Input::Pressed(MouseButton::Left)) {
        Capture();
        captureFrame = Time::Frame();
    }

    if (!Captured()) {
        velocity = {};
    } else if (working) {
        GlideToWork();
    } else if (RodedMobileInput::Enabled()) {
        FollowTouches();
    } else {
        FollowMouseAndKeys();
    }
}

void OrnakFirstPerson::LateUpdate() {
    // The eye stays as it is while the menu is open. A fever turn still in it remains recorded and
    // is taken off once this runs again.
    if (PlayGates::MenuOpen()) {
        return;
    }
    // The order matters: PoseEye may start from the eye's present rotation, so the old fever turn
    // must be gone by then. The new one goes on last, because it is later taken off from the right
    // end of the product.
    UndoFeverRotation();
    PoseEye();
    if (working && rewardImpulse > 0) {
        Apply(RewardShake(Time::Now()), rewardImpulse, *view);
    }
    if (working && feverCameraPower > 0) {
        previousFeverRotation = Apply(FeverShake(feverCameraAge), feverCameraPower, *view);
    }
    rewardImpulse = MoveTowards(rewardImpulse, 0, kKickFadePerSecond * Time::Delta());
    // Fades after posing, so a new kick shows at full strength first. The strongest, 1.4, is gone
    // in 0.2 seconds.
    kick = MoveTowards(kick, 0, kKickFadePerSecond * Time::Delta());
}

void OrnakFirstPerson::OnDisable() {
    DropInput();
    ReleaseCursor();
}

void OrnakFirstPerson::OnApplicationFocus(bool focused) {
    if (!focused) {
        DropInput();
    }
}

void OrnakFirstPerson::OnApplicationPause(bool paused) {
    if (paused) {
        DropInput();
    }
}

Transform& OrnakFirstPerson::Eye() const {
    return view->GetTransform();
}

void OrnakFirstPerson::AdoptOwnAngles() {
    yaw = GetTransform().Rotation().EulerAngles().y;
    pitch = PitchOf(Eye().LocalRotation());
}

void OrnakFirstPerson::FollowTouches() {
    if (RodedMobileInput::CanLook()) {
        Look(RodedMobileInput::LookDelta() * kTouchLookFactor);
    }
    if (RodedMobileInput::CanMove()) {
        Move(RodedMobileInput::Move(), Time::Delta());
    } else {
        velocity = {};
    }
}

void OrnakFirstPerson::FollowMouseAndKeys() {
    if (actionLocked) {
        velocity = {};
        return;
    }
    Look(Input::MouseDelta());
    Move(WalkKeyAxes(), Time::Delta());
}

void OrnakFirstPerson::Look(Vector2 drag) {
    const RodedSettingsData& settings = RodedUserSettings::Data();
    const Vector2 turn = drag * (sensitivity * settings.sensitivity);
    // Unwrapped, a player who always circles the same way would in time lose the finest movements to rounding.
    yaw = Repeat(yaw + turn.x, 360);
    // Without inversion a turn.y of 5 takes the pitch from 0 to -5, which is upwards.
    pitch = Clamp(settings.invertY ? pitch + turn.y : pitch - turn.y, kHighestPitch, kLowestPitch);
    GetTransform().SetRotation(Heading(yaw));
}

void OrnakFirstPerson::GlideToWork() {
    Transform& transform = GetTransform();
    // The length limit slows nothing near the goal and cannot overshoot it: at 0.02 s a frame
    // covers up to 0.07, and a shorter remainder is covered in one step.
    Body().Move(ClampLength(workPosition - transform.Position(), kWorkGlideSpeed * Time::Delta()));
    transform.SetRotation(Slerp(transform.Rotation(), workRotation, ApproachFactor(kWorkTurnRate, Time::Delta())));
}

void OrnakFirstPerson::Halt() {
    velocity = {};
    // Otherwise a long frame before the halt would allow an equally long first step after it.
    previousMoveDelta = kUsualFrameSeconds;
}

void OrnakFirstPerson::DropInput() {
    Halt();
    if (RodedMobileInput::Enabled()) {
        RodedMobileInput::Clear();
    }
}

// In the work pose each frame's rotation starts from the last, so a shake that was left in would add up.
void OrnakFirstPerson::UndoFeverRotation() {
    Eye().SetLocalRotation(Eye().LocalRotation() * previousFeverRotation.Inverse());
    previousFeverRotation = {};
}

void OrnakFirstPerson::PoseEye() {
    const float approach = ApproachFactor(kWorkBlendRate, Time::Delta());
    // Goes on after work has ended, so the eye's offset and field of view ease back while its
    // rotation follows the pitch directly.
    workBlend = Lerp(workBlend, working ? 1 : 0, approach);
    const Quaternion atWork = Quaternion::Euler(workLookPitch - kick, 0, kick * kKickRoll);
    Eye().SetLocalPose(
        {kUp * eyeHeight + workEyeOffset * workBlend,
         working ? Slerp(Eye().LocalRotation(), atWork, approach) : Quaternion::Euler(pitch - kick, 0, 0)});
    // Worked out from the original each time, so what the shakes subtract afterwards does not
    // build up.
    view->fieldOfView = Lerp(originalFov, workFieldOfView, workBlend) + kick * kKickWidening;
}

}  // namespace Quorvane
