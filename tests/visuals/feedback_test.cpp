/*
 * Plays blows, fevers, unlocks and a win in a simulated room, then checks the resulting
 * presentation through the components on the room's owner and the texts on the screen. Time passes
 * when the harness steps or runs, or when a player helper does so, which makes the order of
 * triggers, waits and checks part of what is tested. StrikeWithThreeProcs raises a finished strike
 * result itself, so the receipt tests do not depend on a real blow. The touch and bloom fixtures
 * reuse these helpers with another platform or screen. The lamp test at the end builds a bare
 * harness without a room.
 */
#include "engine/core/time.h"
#include "engine/render/light.h"
#include "harness/dragon_probe.h"
#include "harness/gui_probe.h"
#include "harness/room_fixture.h"
#include "model/progress/achievements.h"
#include "visuals/atmosphere/dressing.h"
#include "visuals/atmosphere/visual_atmosphere.h"
#include "visuals/atmosphere/workshop_atmosphere.h"
#include "visuals/feedback/fever_presentation.h"
#include "visuals/feedback/impact_feedback.h"
#include "visuals/feedback/relic_proc_hud.h"
#include "visuals/feedback/reward_presentation.h"
#include "visuals/notices/unlock_presentation.h"
#include "workshop/first_person.h"

namespace Testing {
namespace {

using namespace Quorvane;
using testing::DoubleNear;
using testing::ElementsAre;

class FeedbackTest : public RoomTest {
protected:
    using RoomTest::RoomTest;

    template <class T>
    T& Companion() const {
        return *Handle(Room().Owner().GetComponent<T>());
    }

    /// Returns at the impact of a success that sets off three relics.
    void StrikeWithThreeProcs() {
        DropRelics();
        // Copying to begin() overwrites places and adds none, so the list must already have at
        // least three.
        std::ranges::copy(std::array<RodedRelic, 3>{{{"coin", 1}, {"mold", 1}, {"knot", 1}}},
                          Campaign().relics.begin());
        OrnakSword& sword = player.BringToAnvil();
        RodedStrikeResult result(sword, RodedOutcome::Success, 0, sword.value, {});
        // The last two numbers run on from relic to relic: 100 to 220, 220 to 250, 250 to 300.
        // Their differences are the +120, +30 and +50 that the tests look for on the screen.
        result.procs = {
            {"", "吉"}, {"coin", "+1", "", 100, 220}, {"mold", "+2", "", 220, 250}, {"knot", "+3", "", 250, 300}};
        // The event goes straight to its listeners, with no swing before it, so the tests can
        // measure delays from this moment.
        Room().StrikeResolved.Raise(result);
    }
};

TEST_F(FeedbackTest, ProcsAreCountedOffInTimeAndGetTheirReceipts) {
    StrikeWithThreeProcs();
    const double start = Time::PreciseNow();
    std::vector<double> times;
    for (int shown = 1; shown <= 3; ++shown) {
        // The count must equal the number awaited. If two procs came up in one frame, the lower
        // number would be skipped and its wait would never be met.
        player.WaitUntil([&] { return Companion<RodedRewardPresentation>().PresentedProcs() == shown; }, "a proc");
        times.push_back(Time::PreciseNow() - start);
    }
    // The procs follow one another by 0.12 seconds after a first delay of 0.07. The tolerance is
    // just over a sixtieth of a second, as the wait notices a proc only at a step.
    EXPECT_THAT(times, ElementsAre(DoubleNear(0.07, 0.017), DoubleNear(0.19, 0.017), DoubleNear(0.31, 0.017)));

    harness.Run(0.3);
    // A second coin proc worth 5 joins the receipt that is already up: 120 + 5 gives +125 with the
    // mark ×2, and the count stays at three instead of rising to four.
    Companion<RodedRelicProcHUD>().Enqueue({"coin", "+1", "", 0, 5});
    harness.Step();
    EXPECT_EQ(Companion<RodedRelicProcHUD>().VisibleCount(), 3);
    EXPECT_TRUE(FindText("+125") && FindText("×2") && FindText("+30") && FindText("+50"));
    // Leaving the anvil must clear the receipts by itself, since the test takes no step of its own
    // before it counts again.
    player.LeaveAnvil(false);
    EXPECT_EQ(Companion<RodedRelicProcHUD>().VisibleCount(), 0);
}

class TouchFeedbackTest : public FeedbackTest {
protected:
    TouchFeedbackTest() : FeedbackTest({.platform = Platform::Phone, .screen = {2400, 1080}}) {}
};

TEST_F(TouchFeedbackTest, ReceiptsWaitWhileACardHasTheRail) {
    StrikeWithThreeProcs();
    // The last proc comes about 0.31 seconds after the impact, so by now the receipts have all had
    // time to appear.
    harness.Run(0.6);
    EXPECT_TRUE(FindText("+120"));
    Companion<RodedUnlockPresentation>().Bonus("supply", "notice.supply", 1);
    // The two checks enclose the moment of return: the receipt is still hidden 2.2 seconds after
    // the notice and back by 2.5. It has to outlast the card and not run out behind it.
    harness.Run(2.2);
    EXPECT_FALSE(FindText("+120"));
    harness.Run(0.3);
    EXPECT_TRUE(FindText("+120"));
}

TEST_F(FeedbackTest, OnlyAGreatSuccessKicksTheLens) {
    DropRelics();
    player.BringToAnvil();
    // Pairs an outcome with the size of its particle burst. Hold and Damage share 34, so the burst
    // alone does not tell those two apart.
    const std::pair<RodedOutcome, int> blows[] = {{RodedOutcome::Hold, 34},
                                                  {RodedOutcome::Success, 48},
                                                  {RodedOutcome::Damage, 34},
                                                  {RodedOutcome::GreatSuccess, 100}};
    for (const auto& [outcome, particles] : blows) {
        // The outcome has to be rigged before the strike begins, or the blow would roll its own.
        RigNextBlow(Room(), outcome);
        player.BeginStrike();
        harness.Step(2);
        EXPECT_EQ(Companion<RodedImpactFeedback>().LastBurstCount(), particles);
        // Comparing two truth values tests both directions at once: the distortion is negative for
        // a great success and must not be negative for the other outcomes.
        EXPECT_EQ(Companion<RodedVisualAtmosphere>().Distortion() < 0, outcome == RodedOutcome::GreatSuccess);
        player.WaitUntilFree();
        // Back at exactly zero, the lens cannot carry a kick over into the next blow of the loop.
        EXPECT_EQ(Companion<RodedVisualAtmosphere>().Distortion(), 0);
    }
}

// One machine and the value expected for both the downscale and the iteration limit of its bloom.
// An empty value expects the profile to leave both unset.
struct BloomCase {
    Platform platform;
    bool touchScreen;
    std::optional<int> steps;
};

class BloomTest : public FeedbackTest, public testing::WithParamInterface<BloomCase> {
protected:
    // GetParam() can be used this early because GoogleTest sets the parameter before it constructs
    // the fixture.
    BloomTest() : FeedbackTest({.platform = GetParam().platform, .touchScreen = GetParam().touchScreen}) {}
};

TEST_P(BloomTest, RunsAtQuarterResolutionOnAPhoneOrATouchScreen) {
    auto* volume = FindObject("Presentation / worn forge light")->GetComponent<Volume>();
    EXPECT_EQ(volume->OwnProfile().bloom.downscale, GetParam().steps);
    EXPECT_EQ(volume->OwnProfile().bloom.maxIterations, GetParam().steps);
}

// The phone is listed without a touch screen and the desktop with one, so either trait must be
// enough on its own to bring the value 4.
INSTANTIATE_TEST_SUITE_P(Machines, BloomTest,
                         testing::Values(BloomCase{Platform::Desktop, false, std::nullopt},
                                         BloomCase{Platform::Desktop, true, 4}, BloomCase{Platform::Phone, false, 4}));

TEST_F(FeedbackTest, AFeverPutsOnItsShowAndLeavesNothingBehind) {
    player.BringToAnvil().effects.charge = RodedSwordEffects::kFullCharge;
    // Read before the strike, since the end of the test requires the bloom to return to exactly
    // this value.
    const float bloom = Companion<RodedVisualAtmosphere>().BloomIntensity();
    const RodedFeverPresentation& fever = Companion<RodedFeverPresentation>();
    // Looks the object up anew at each call, so the later check reads the state of that moment.
    const auto coilShown = [] { return FindObject("Fever / orbit 1")->GetComponent<LineRenderer>()->Shown(); };
    player.BeginStrike();
    EXPECT_TRUE(fever.Visible() && coilShown() && FindText(RodedLocalization::T("ui.frenzy")));
    EXPECT_GT(fever.LiveParticles(), 70);
    EXPECT_GT(Room().player->FeverCameraPower(), 0);
    EXPECT_TRUE(RodedAchievements::Has(RodedAchievements::kFirstFrenzy));

    // By 4.2 seconds the show must be over. The checks below compare with exact values, so an
    // effect that merely fades close to its resting state would fail.
    harness.Run(4.2);
    EXPECT_FALSE(fever.Visible() || coilShown());
    EXPECT_EQ(fever.LiveParticles(), 0);
    EXPECT_EQ(Room().player->FeverCameraPower(), 0);
    EXPECT_EQ(Companion<RodedVisualAtmosphere>().Distortion(), 0);
    EXPECT_EQ(Companion<RodedVisualAtmosphere>().BloomIntensity(), bloom);
}

TEST_F(FeedbackTest, CardsComeUnlocksFirstAndStandStillWhilePaused) {
    RodedUnlockPresentation& notices = Companion<RodedUnlockPresentation>();
    notices.Bonus("supply", "notice.supply", 1);
    // An id that belongs to no relic must not produce a card; the order expected at the end has no
    // entry for it.
    notices.Bonus("no such relic", "notice.supply", 1);
    notices.Bonus("oblivion", "notice.anger");
    // The clear is earned last, yet its card, the dragonseal, must come before the bonuses queued
    // above.
    RodedAchievements::Earn(RodedAchievements::kClear, true);
    harness.Run(1);
    // Escape pauses the game with a card on the screen. Ten seconds later its age must be the same
    // to the bit.
    harness.Press(Key::Escape);
    const float age = notices.Current()->age;
    harness.Run(10);
    EXPECT_EQ(notices.Current()->age, age);
    harness.Press(Key::Escape);

    std::vector<std::string> order;
    // Samples the current card for 720 frames and notes an item when it differs from the last one
    // noted. The test for an empty list must come first, because back() on an empty vector is
    // undefined.
    for (int frame = 0; frame < 12 * 60; ++frame, harness.Step()) {
        if (notices.Current() && (order.empty() || order.back() != notices.Current()->item)) {
            order.push_back(notices.Current()->item);
        }
    }
    EXPECT_THAT(order, ElementsAre("dragonseal", "supply", "oblivion"));
}

// What the texts of a card take up, and above them its picture, up to the top of the screen.
Rect CardArea(std::string_view text, std::string_view name) {
    const std::optional<DrawnText> first = FindText(text);
    const std::optional<DrawnText> second = FindText(name);
    // ASSERT macros return without a value and so cannot be used here. The failure is recorded and
    // an empty rectangle goes back to the caller, which carries on.
    if (!first || !second) {
        ADD_FAILURE() << "The card is not on the screen.";
        return {};
    }
    const float right = std::max(first->frame.MaxX(), second->frame.MaxX());
    const float left = std::min(first->frame.x, second->frame.x);
    // The lower edge is that of the name, so the name has to stand below the text for both to be
    // covered.
    return {left, 0, right - left, second->frame.MaxY()};
}

// At the anvil the board and the ticket paper fill the top of the view, so a card keeps below them.
TEST_F(FeedbackTest, ACardStandsBelowTheBoardWhileThePlayerWorks) {
    RodedUnlockPresentation& notices = Companion<RodedUnlockPresentation>();
    player.BringToAnvil();
    notices.Bonus("supply", "notice.supply", 1);
    harness.Run(0.5);
    // Kept as a copy, so the same card can be looked for again after the player has left the
    // anvil.
    const std::string text = notices.Current()->text;
    ASSERT_TRUE(FindText(text));
    // At the anvil the card belongs in the lower left quarter of the screen; one step after
    // leaving, it must be in the upper right.
    EXPECT_GT(FindText(text)->frame.y, Screen::Size().y / 2);
    EXPECT_LT(FindText(text)->frame.MaxX(), Screen::Size().x / 2);

    player.LeaveAnvil(false);
    harness.Step();
    ASSERT_TRUE(FindText(text));
    EXPECT_LT(FindText(text)->frame.MaxY(), Screen::Size().y / 2);
    EXPECT_GT(FindText(text)->frame.x, Screen::Size().x / 2);
}

class TouchEndingTest : public FeedbackTest {
protected:
    TouchEndingTest() : FeedbackTest({.platform = Platform::Phone, .screen = {1280, 720}}) {}
};

// The touch result fills the right with its figures; the relic that the contract unlocked must leave them readable.
TEST_F(TouchEndingTest, TheEndingsCardCoversNoneOfTheFigures) {
    // With the round at the deadline and a tribute worth exactly the quota, ringing the bell leads
    // to victory.
    Campaign().round = Campaign().ContractDeadline();
    OfferTribute(player).value = Campaign().Quota();
    RingBell(player);
    WaitForStage(player, "Victory");
    harness.Run(2);
    const NoticeCard* card = Companion<RodedUnlockPresentation>().Current();
    ASSERT_TRUE(card && card->kind == NoticeCard::Kind::Unlock);
    const Rect area = CardArea(card->text, card->name);
    // The card's own texts lie within its area too. They are told apart by their depth, which they
    // share with the name.
    const int cardDepth = FindText(card->name)->depth;
    for (const DrawnText& drawn : Gui::DrawnTexts()) {
        EXPECT_TRUE(drawn.depth == cardDepth || !drawn.rect.Overlaps(area)) << drawn.text << " lies under the card.";
    }
}

// Each blow draws its ticket and nothing else, however much is thrown about meanwhile.
TEST_F(FeedbackTest, PresentationLeavesTheRunsDrawsAlone) {
    DropRelics();
    player.BringToAnvil().effects.charge = RodedSwordEffects::kFullCharge;
    // The copy is taken after the setup, so draws made before this point count for both
    // generators. From here on it makes one draw for each blow.
    Random bare = Random::Shared();
    for (int blow = 0; blow < 8; ++blow) {
        const RodedStrikeResult result = player.Strike();
        EXPECT_EQ(result.outcome, result.chances.Roll(bare.Integer(0, kTicketCount)));
    }
    // Gives effects that outlast the last blow time to finish, so that a late draw by one of them
    // would show.
    harness.Run(5);
    // Outcomes can agree by chance even when the sequences differ; equal states show that no extra
    // draw was made.
    EXPECT_EQ(Random::Shared().State(), bare.State());
}

TEST(Dressing, SkipsALampWithoutALevelAndHoldsARotatorWithoutALoop) {
    EngineHarness harness;
    SceneObject& object = CreateObject("Lamp");
    Light& lamp = object.AddComponent<Light>();
    // The component gets a lamp but no level to go with it. After a second the intensity must
    // still be 1.
    object.AddComponent<RodedWorkshopAtmosphere>().practicals = {&lamp};
    object.GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 30));
    object.AddComponent<LocalRotator>();
    harness.Run(1);
    EXPECT_EQ(lamp.intensity, 1);
    EXPECT_EQ(object.GetTransform().LocalRotation(), Quaternion::Euler(0, 0, 30));
}

}  // namespace
}  // namespace Testing
