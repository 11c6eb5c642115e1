/*
 * Plays the opening from the title screen to the choice of the first relic, with skipping,
 * quitting and a failed save along the way. The fixture owns its harness and launches the game
 * before each test, so a test that restarts the harness must launch again itself. The tests wait
 * for a spoken line or for the choice, act through keys and clicks, and then compare the run, the
 * room and the stored profile.
 */
#include <gmock/gmock.h>

#include "dragon/opening/opening_tutorial.h"
#include "dragon/opening/tutorial_progress.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "harness/gui_probe.h"
#include "harness/prepared_save.h"
#include "localization/localization.h"
#include "model/save/save_store.h"
#include "support/failing_files.h"
#include "workshop/first_person.h"

namespace Testing {
namespace {

using namespace Quorvane;
using RodedLocalization::T;
using testing::ElementsAre;

class OpeningTest : public testing::Test {
protected:
    void SetUp() override { Launch(); }

    void Launch() {
        player.WaitForTitle();
        player.StrikeTitle();
        player.WaitUntil([&] { return player.Room().TutorialActive(); }, "the opening");
    }

    static RodedOpeningTutorial& Opening() { return *Handle(FindComponent<RodedOpeningTutorial>()); }
    // Reads the profile from the store, not from the running tutorial. If none can be read, a
    // default one stands in.
    static bool Completed() {
        return RodedSaveStore::Read<RodedTutorialProfile>("tutorial").value_or(RodedTutorialProfile{}).completed;
    }

    void WaitForLine() {
        player.WaitUntil([] { return Opening().dialogue.Ready(); }, "the dragon's line");
    }
    void WaitForChoice() {
        player.WaitUntil([] { return Opening().SelectingRelic(); }, "the choice");
    }

    std::vector<std::string> Offers() const {
        std::vector<std::string> ids;
        std::ranges::transform(player.Run().offers, std::back_inserter(ids), &RodedOffer::id);
        return ids;
    }

    // Must be declared before the player, who is constructed from it.
    GameHarness harness{{.scene = "workshop"}};
    Player player{harness};
};

TEST_F(OpeningTest, TheDragonSpeaksThreeLinesAndTheRelicIsFree) {
    std::vector<std::string> stages;
    const Subscription watching =
        Opening().StageChanged.Subscribe([&](const std::string& stage) { stages.push_back(stage); });
    EXPECT_EQ(player.Room().furnaceLight->intensity, 0);
    for (const std::string id : {"short_intro", "daily_swords", "freedom_21days"}) {
        WaitForLine();
        // Even when the line is ready, this call returns false and leaves the text on the screen.
        EXPECT_FALSE(Opening().dialogue.Advance());
        EXPECT_TRUE(FindText(T("opening." + id)));
        harness.Click();
    }
    WaitForChoice();
    // Noted before the relic is taken, so the check does not depend on what becomes of the offers.
    const std::string wanted = Offers()[2];
    player.TakeStarterRelic(2);
    player.WaitUntilFree();

    // The match is exact, so a stage that is added, dropped or moved in the opening has to be
    // changed here too.
    EXPECT_THAT(stages, ElementsAre("Approach", "EyesOpen", "OpeningStare", "Line/short_intro", "Line/daily_swords",
                                    "Line/freedom_21days", "Camera/StarterRelics", "StarterRelics/Choose",
                                    "StarterRelics/Chosen", "PlayerReturn", "SupplyWait", "Complete"));
    EXPECT_TRUE(player.Run().Owns(wanted));
    EXPECT_TRUE(Completed());
    EXPECT_GT(player.Room().furnaceLight->intensity, 0);
    EXPECT_EQ(player.Room().Swords().size(), 3u);
    EXPECT_THAT(harness.Problems(), testing::IsEmpty());
}

TEST_F(OpeningTest, TheChoiceSurvivesSkippingAndQuitting) {
    player.SkipToStarterChoice();
    // The key that skips the talk must not skip the choice: three seconds later it is still open.
    harness.Press(Key::P);
    harness.Run(3);
    ASSERT_TRUE(Opening().SelectingRelic());
    const std::vector<std::string> offered = Offers();

    harness.Restart();
    Launch();
    WaitForChoice();
    // The same relics must return in the same order, so quitting cannot draw new ones.
    EXPECT_EQ(Offers(), offered);
    harness.Press(Key::P);
    player.TakeStarterRelic();
    EXPECT_TRUE(player.Run().Owns(offered[0]));
    // The relic is owned at once, but the tutorial is not yet complete. The first test sees it
    // completed only after waiting until the player is free.
    EXPECT_FALSE(Completed());
}

TEST_F(OpeningTest, ACheckpointThatFailsSaysSoAndIsTriedAgain) {
    {
        // Saving fails only while this object lives. Once the block ends, the retry has to succeed
        // with no further key press.
        const FullDisk fullDisk;
        harness.Press(Key::P);
        harness.Run(6);
    }
    EXPECT_TRUE(FindText(T("starter.save_retry")));
    EXPECT_FALSE(Opening().SelectingRelic());
    WaitForChoice();
    EXPECT_TRUE(SavedRun());
}

TEST_F(OpeningTest, AQuestionWaitsForAnAnswerAndARoarLeavesTheViewAsItWas) {
    WaitForLine();
    // Ends the opening's own sequence, so that it does not speak over the question started below.
    Opening().StopAllRoutines();
    const Vector3 eye = player.Room().view->GetTransform().Position();
    DragonDialogue& dialogue = Opening().dialogue;
    Opening().StartRoutine(dialogue.Say({"daily_swords", "", RodedDragonMurmur::Mood::Roar, true}));
    WaitForLine();
    // Space must not answer for the player; the question stays open until an answer is picked.
    harness.Press(Key::Space);
    EXPECT_TRUE(dialogue.Choosing());
    ASSERT_TRUE(ChooseText(harness, T("common.no")));
    EXPECT_EQ(dialogue.Choice(), false);
    EXPECT_TRUE(player.Room().player->Captured());
    EXPECT_LT(Distance(player.Room().view->GetTransform().Position(), eye), 1e-4f);
}

}  // namespace
}  // namespace Testing
