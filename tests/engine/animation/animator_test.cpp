/*
 * Checks how clips loop, pause, end and blend, on a model with a single moving part. The clips are
 * simple enough to work out each expected pose by hand. A frame lasts an eighth of a second, which
 * floating point holds exactly, so the times add up without drift.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "harness/engine_harness.h"

namespace Engine {
namespace {

using Property = AnimationTrack::Property;

class AnimatorTest : public testing::Test {
protected:
    // "Idle" slides the part from x = 0 to 4 in two seconds. "Awaken" holds it at x = 10 and three times its size for
    // one.
    AnimatorTest() {
        SceneObject& model = CreateObject("Model");
        // Kept inactive until the targets and clips are in place, so the animator never runs half
        // built.
        model.SetActive(false);
        part = &CreateObject("Part", &model.GetTransform()).GetTransform();
        animator = &model.AddComponent<Animator>();
        animator->targets = {part};
        AddClip({"Idle", 2, {{.times = {0, 2}, .values = {{}, {4, 0, 0}}}}});
        AddClip({"Awaken",
                 1,
                 {{.times = {0}, .values = {{10, 0, 0}}},
                  {.property = Property::Scale, .times = {0}, .values = {{3, 3, 3}}}}});
        model.SetActive(true);
    }

    void AddClip(const AnimationClip& clip) { animator->clips.push_back(std::make_shared<AnimationClip>(clip)); }

    Testing::EngineHarness harness{{.frameSeconds = 0.125}};
    Transform* part;
    Animator* animator;
};

TEST_F(AnimatorTest, LoopsFreezesAndStops) {
    animator->Play("Idle");
    harness.Run(2.5);
    // After 2.5 seconds the two-second clip is half a second into its second round, and at 2 units
    // a second that is x = 1.
    EXPECT_FLOAT_EQ(part->LocalPosition().x, 1);

    animator->SetEnabled(false);
    harness.Run(1);
    animator->SetEnabled(true);
    animator->Play("Idle");
    animator->Play("No such clip");
    harness.Run(0.5);
    // The disabled second does not count, and neither the repeated nor the unknown name restarts
    // the clip: 0.5 + 0.5 seconds give x = 2.
    EXPECT_FLOAT_EQ(part->LocalPosition().x, 2);

    animator->Stop();
    harness.Run(1);
    EXPECT_FLOAT_EQ(part->LocalPosition().x, 2);
}

TEST_F(AnimatorTest, AClipPlayedOnceEndsOnItsLastPose) {
    animator->Play("Idle", Animator::Playback::Once);
    harness.Run(3);
    EXPECT_FLOAT_EQ(part->LocalPosition().x, 4);
    EXPECT_FALSE(animator->IsPlaying("Idle"));
}

TEST_F(AnimatorTest, ABlendedClipLiesOnTopAndThenGivesWay) {
    animator->Play("Idle");
    // Rises to full weight over half a second. After 0.25 it weighs one half, so x lies midway
    // between 0.5 and 10, and the scale midway between 1 and 3.
    animator->Blend("Awaken", 1, 0.5f);
    harness.Run(0.25);
    EXPECT_FLOAT_EQ(part->LocalPosition().x, (0.5f + 10) / 2);
    EXPECT_FLOAT_EQ(part->LocalScale().x, 2);

    harness.Run(0.5);
    EXPECT_FLOAT_EQ(part->LocalPosition().x, 10);

    harness.Run(0.75);
    EXPECT_FALSE(animator->IsPlaying("Awaken"));
    // "Idle" ran on underneath, so 1.5 seconds give x = 3. It has no scale track, so the scale
    // must return to its original value.
    EXPECT_FLOAT_EQ(part->LocalPosition().x, 3);
    EXPECT_EQ(part->LocalScale(), kUnitScale);
}

}  // namespace
}  // namespace Engine
