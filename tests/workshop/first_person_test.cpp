/*
 * Drives the first-person player with keys, mouse and fingers in a simulated engine, and checks
 * where the body and its camera end up. The fixture builds a floor and a player with a camera as
 * its child, and the helpers turn a stretch of time or a mouse move into a displacement or an
 * angle. The touch fixture reuses all of it on a phone, with a HUD that supplies the stick and the
 * look area.
 */
#include "workshop/first_person.h"

#include <gtest/gtest.h>

#include "engine/physics/character_controller.h"
#include "harness/engine_harness.h"
#include "model/reset.h"
#include "model/settings/user_settings.h"
#include "widgets/fake_hud.h"
#include "widgets/touch/mobile_input.h"
#include "workshop/play_gates.h"

namespace Quorvane {
namespace {

constexpr float kNear = 0.002f;
constexpr float kNearAngle = 0.05f;

// Handed to the harness as both its load and its unload hook, so that settings and gates changed
// by one test do not reach the next.
void ResetServices() {
    ResetModel();
    PlayGates::Reset();
}

class FirstPersonTest : public testing::Test {
protected:
    explicit FirstPersonTest(Platform platform = Platform::Desktop)
        : harness({.platform = platform}, {.load = ResetServices, .unload = ResetServices}) {}

    void SetUp() override {
        // Centred half a unit down and one unit high, so its top is at y = 0, where the feet
        // stand.
        CreateObject("Floor").AddComponent<BoxCollider>().SetBox(Bounds::FromSize({0, -0.5f, 0}, {40, 1, 40}));
        SceneObject& body = CreateObject("Player");
        // The body stays inactive until its view is assigned, so the player never becomes active
        // without a camera.
        body.SetActive(false);
        body.AddComponent<CharacterController>();
        player = &body.AddComponent<OrnakFirstPerson>();
        player->view = &CreateObject("View", &body.GetTransform()).AddComponent<Camera>();
        player->view->fieldOfView = 68;
        body.SetActive(true);
        harness.Step();
    }

    // Every test that uses this fixture also fails if the harness has collected a problem along
    // the way.
    void TearDown() override { EXPECT_EQ(harness.Problems(), std::vector<std::string>{}); }

    Vector3 Feet() const { return player->GetTransform().Position(); }
    Transform& Eye() const { return player->view->GetTransform(); }
    float Pitch() const { return SignedDegrees(Eye().Rotation().EulerAngles().x); }
    float Yaw() const { return SignedDegrees(Eye().Rotation().EulerAngles().y); }

    // The displacement between start and end, not the length of the path: walking out and back
    // would give zero.
    Vector3 Travel(double seconds) {
        const Vector3 start = Feet();
        harness.Run(seconds);
        return Feet() - start;
    }

    void Look(Vector2 delta) {
        harness.MoveMouseBy(delta);
        harness.Step();
    }

    // Two seconds are enough for the camera to finish its move to the stand, so tests can compare
    // against the final pose.
    void SettleAtWork() {
        Transform& stand = CreateObject("Stand").GetTransform();
        stand.SetPose({{1, 0, -1}, Quaternion::Euler(0, 120, 0)});
        player->BeginWork(stand);
        harness.Run(2);
    }

    Testing::EngineHarness harness;
    OrnakFirstPerson* player = nullptr;
};

TEST_F(FirstPersonTest, WalksWhereItFacesAtOneSpeedAndStopsAtOnce) {
    player->Place({}, 90);
    harness.Hold(Key::W);
    // Full speed would cover 0.19 in this time, so less than 0.1 shows that walking builds up
    // speed first.
    EXPECT_LT(Travel(0.1).x, 0.1f);
    harness.Run(0.1);
    EXPECT_LT(Distance(Travel(1), {1.9f, 0, 0}), kNear);
    EXPECT_NEAR(player->DistanceWalked(), Feet().x, kNear);

    harness.Hold(Key::Right);
    harness.Run(0.3);
    // Facing +x, right is -z. The sum is normalized, so walking diagonally is no faster than
    // walking straight.
    EXPECT_LT(Distance(Travel(1), Vector3{1, 0, -1}.Normalized() * 1.9f), kNear);

    harness.Release(Key::W);
    // A and Right cancel out. The travel is measured from the very next frame, so any coasting
    // would show up here.
    harness.Hold(Key::A);
    EXPECT_LT(Travel(0.5).Length(), 1e-4f);
}

TEST_F(FirstPersonTest, AHitchIsCutShortButASlowMachineIsNot) {
    harness.Hold(Key::W);
    harness.Run(0.5);
    const float start = Feet().z;
    harness.StepBy(0.3);
    // The first long frame counts as 0.1 seconds, 1.9 * 0.1 = 0.19. A second one in a row counts
    // in full, 1.9 * 0.3 = 0.57, so a machine that is slow all the time still walks at the right
    // speed.
    EXPECT_NEAR(Feet().z - start, 0.19f, kNear);
    harness.StepBy(0.3);
    EXPECT_NEAR(Feet().z - start, 0.19f + 0.57f, kNear);
}

TEST_F(FirstPersonTest, LookingFollowsTheSettingsAndStopsAtItsLimits) {
    Look({100, 100});
    // 100 counts turn the view by 8.5 degrees, or 0.085 each. At sensitivity 2 the later -100
    // turns it by -17, from 8.5 to -8.5.
    EXPECT_NEAR(Yaw(), 8.5f, kNearAngle);
    EXPECT_NEAR(Pitch(), -8.5f, kNearAngle);
    Look({0, 5000});
    EXPECT_NEAR(Pitch(), -70, kNearAngle);

    RodedUserSettings::Data().invertY = true;
    RodedUserSettings::Data().sensitivity = 2;
    Look({-100, 5000});
    EXPECT_NEAR(Yaw(), -8.5f, kNearAngle);
    // The two pitch limits differ: -70 one way and 75 the other.
    EXPECT_NEAR(Pitch(), 75, kNearAngle);
}

TEST_F(FirstPersonTest, EveryGateHoldsBothWalkingAndLooking) {
    const std::function<void(bool)> gates[] = {
        PlayGates::SetMenuOpen,
        PlayGates::SetRewardDialogOpen,
        [&](bool shut) { player->actionLocked = shut; },
        [&](bool shut) { shut ? player->ReleaseCursor() : player->Capture(); },
    };
    harness.Hold(Key::W);
    for (const auto& gate : gates) {
        // Walking here also proves that the gate of the round before has opened again, since W
        // stays down throughout.
        EXPECT_GT(Travel(0.5).z, 0.5f);
        gate(true);
        // Would turn the view by 25.5 degrees if it got through. It must not be saved up for later
        // either, as the next round expects a yaw of 0 again.
        harness.MoveMouseBy({300, 0});
        EXPECT_EQ(Travel(0.2), Vector3{});
        EXPECT_NEAR(Yaw(), 0, kNearAngle);
        gate(false);
    }
}

TEST_F(FirstPersonTest, AClickTakesControlBackAndSaysSoForOneFrame) {
    EXPECT_TRUE(Cursor::Locked());
    harness.SetFocused(false);
    harness.SetFocused(true);
    EXPECT_TRUE(player->Captured());

    // Unlike a lost focus, being disabled gives up control until the player clicks.
    player->SetEnabled(false);
    player->SetEnabled(true);
    EXPECT_FALSE(player->Captured());
    harness.Hold(MouseButton::Left);
    harness.Step();
    EXPECT_TRUE(player->Captured());
    EXPECT_TRUE(player->CapturedThisFrame());
    // The button is still down, so holding it must not count as a new capture.
    harness.Step();
    EXPECT_FALSE(player->CapturedThisFrame());
}

TEST_F(FirstPersonTest, TheWorkPoseTakesOverAndHandsBackWithoutAJump) {
    player->workEyeOffset = {0, 0.1f, 0};
    player->actionLocked = true;
    harness.Hold(Key::W);
    SettleAtWork();
    // The stand's position plus the eye height of 1.72 and the work offset of 0.1.
    EXPECT_LT(Distance(Eye().Position(), {1, 1.82f, -1}), kNear);
    EXPECT_NEAR(player->view->fieldOfView, 61, kNearAngle);

    harness.Release(Key::W);
    player->actionLocked = false;
    player->EndWork();
    harness.Run(2);
    // The view keeps the yaw of the stand and the work pitch of 10, and only the field of view
    // returns to its walking value.
    EXPECT_NEAR(Yaw(), 120, kNearAngle);
    EXPECT_NEAR(Pitch(), 10, kNearAngle);
    EXPECT_NEAR(player->view->fieldOfView, 68, kNearAngle);
}

TEST_F(FirstPersonTest, ShakesActOnlyAtWorkAndLeaveNothingBehind) {
    player->SetFeverCamera(1, 0);
    player->RewardKick(1);
    harness.Step();
    // Compared exactly: away from work, neither the fever nor the kick may move the eye at all.
    EXPECT_EQ(Eye().LocalPosition(), (Vector3{0, 1.72f, 0}));

    SettleAtWork();
    for (int frame = 0; frame < 200; ++frame) {
        // The caller advances the age of the fever, here by one frame at 60 per second, for a
        // little over three seconds in all.
        player->SetFeverCamera(1, player->FeverCameraAge() + 1.0f / 60);
        harness.Step();
        ASSERT_LT(Angle(Eye().LocalRotation(), Quaternion::Euler(10, 0, 0)), 1.5f);
    }
    // At rest the work view has 61, so a smaller value shows that the fever narrows it.
    EXPECT_LT(player->view->fieldOfView, 60);
    player->EndWork();
    harness.Step();
    EXPECT_NEAR(Pitch(), 10, kNearAngle);
}

TEST_F(FirstPersonTest, TheNewestPunchWinsAndWaitsBehindTheMenu) {
    player->Punch(5);
    EXPECT_EQ(player->kick, 1.4f);
    // Weaker than the kick still in effect, yet it replaces it: the pitch becomes -1, neither the
    // stronger -1.4 nor the sum.
    player->Punch(1);
    harness.Step();
    EXPECT_NEAR(Pitch(), -1, kNearAngle);

    PlayGates::SetMenuOpen(true);
    harness.Run(1);
    EXPECT_NEAR(Pitch(), -1, kNearAngle);
    PlayGates::SetMenuOpen(false);
    harness.Run(0.2);
    EXPECT_NEAR(Pitch(), 0, kNearAngle);
}

TEST_F(FirstPersonTest, AnAdoptedViewStaysAsItWasGiven) {
    SettleAtWork();
    player->AdoptViewPose({2, 1.72f, 3}, Quaternion::Euler(-25, 200, 0));
    harness.Run(0.5);
    EXPECT_FALSE(player->Working());
    EXPECT_LT(Distance(Eye().Position(), {2, 1.72f, 3}), kNear);
    // The given yaw of 200 degrees, read back in the signed range: 200 - 360 = -160.
    EXPECT_NEAR(Yaw(), -160, kNearAngle);
    EXPECT_NEAR(Pitch(), -25, kNearAngle);
}

class TouchFirstPersonTest : public FirstPersonTest {
protected:
    TouchFirstPersonTest() : FirstPersonTest(Platform::Phone) {
        // There is no store here to let the player in, and the editor needs none.
        Profile::Current().isEditor = true;
        // Built in the constructor, which runs before SetUp, so the touch input exists before the
        // player does.
        SceneObject& hud = CreateObject("HUD");
        hud.AddComponent<RodedMobileInput>().Bind(hud.AddComponent<FakeHud>());
    }
};

TEST_F(TouchFirstPersonTest, TwoFingersWalkAndLookUntilTheFocusGoes) {
    EXPECT_TRUE(player->Captured());
    // On a phone the player has control without a locked cursor.
    EXPECT_FALSE(Cursor::Locked());
    harness.FingerDown(1, Testing::FromTop(kStick.x, kStick.y - 90));
    harness.FingerDown(2, {600, 300});
    harness.Run(0.5);
    EXPECT_LT(Distance(Travel(1), {0, 0, 1.9f}), kNear);

    harness.FingerMove(2, {700, 350});
    harness.Step();
    // The finger moved by (100, 50), and at 0.204 degrees per unit that gives 20.4 and -10.2.
    EXPECT_NEAR(Yaw(), 20.4f, kNearAngle);
    EXPECT_NEAR(Pitch(), -10.2f, kNearAngle);

    harness.SetFocused(false);
    harness.SetFocused(true);
    // Both fingers are still down, but they must be lifted and put down anew before they count.
    EXPECT_LT(Travel(0.5).Length(), 1e-4f);
    EXPECT_TRUE(player->Captured());
}

}  // namespace
}  // namespace Quorvane
