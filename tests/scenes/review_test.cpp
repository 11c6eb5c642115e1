/*
 * Drives the two review scenes as a viewer would, with keys, on-screen text and the clock, and
 * reads the preview component to see what is selected. Both tests end by checking that the harness
 * met no problems.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "harness/game_harness.h"
#include "harness/gui_probe.h"
#include "model/forms/weapon_forms.h"
#include "scenes/review/evolution_preview.h"
#include "scenes/review/runeblade_preview.h"

namespace Testing {
namespace {

using namespace Quorvane;
using namespace Quorvane::Standalone;

TEST(EvolutionReview, KeysButtonsAndTheClockStepThroughEveryForm) {
    GameHarness harness({.scene = "evolution-review"});
    harness.Step(2);
    const EvolutionPreview& preview = *FindComponent<EvolutionPreview>();
    EXPECT_FLOAT_EQ(preview.previewCamera->viewport.height, 475.0f / 720);
    // The first press goes from form 0 round to the last one, and the rest count down to 0 again.
    // One child on the turntable means that the previous form is already gone.
    for (int form = RodedWeaponForms::Count - 1; form >= 0; --form) {
        harness.Press(Key::Left);
        ASSERT_EQ(preview.selected, form);
        ASSERT_EQ(preview.turntable->Children().size(), 1u);
    }

    ASSERT_TRUE(ChooseText(harness, "장송검"));
    ASSERT_TRUE(ChooseText(harness, "+20 "));
    EXPECT_EQ(preview.selected, 77);
    ASSERT_TRUE(ChooseText(harness, "자동 비교 꺼짐"));
    // Long enough for the automatic comparison to step on from 77, which brings it round to 0.
    harness.Run(4.1);
    EXPECT_EQ(preview.selected, 0);
    EXPECT_THAT(harness.Problems(), testing::IsEmpty());
}

TEST(RunebladeReview, OneStageShowsAtATimeAndKeepsTheSwitches) {
    GameHarness harness({.scene = "runeblade-review"});
    harness.Step(2);
    const RunebladePreview& preview = *FindComponent<RunebladePreview>();
    EXPECT_LT(preview.stages[0]->LastAwakenAge(), 1);
    // The effects are switched before the stage, to show that the newly chosen stage takes over
    // the setting.
    ASSERT_TRUE(ChooseText(harness, "FX 켜짐"));
    ASSERT_TRUE(ChooseText(harness, "+20"));
    EXPECT_THAT(FindComponents<RunebladeRig>(), testing::ElementsAre(preview.stages.back().Get()));
    EXPECT_FALSE(preview.stages.back()->fxEnabled);
    EXPECT_THAT(harness.Problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
