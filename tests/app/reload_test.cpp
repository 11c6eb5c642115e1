#include "engine/render/graphics.h"
#include "harness/dragon_probe.h"
#include "harness/gui_probe.h"
#include "harness/room_fixture.h"
#include "interface/menu/language_menu.h"
#include "localization/localization.h"

namespace Testing {
namespace {

using namespace Quorvane;
using testing::HasSubstr;

class Reload;

/// One way in which the game loads its scene again, from a run on its first morning: `lead` plays up to the moment, if
/// it takes any play, and `reload` is what the player does then.
struct ReloadWay {
    std::string_view name;
    void (*lead)(Reload& test);
    void (*reload)(Reload& test);

    /// What the way logs on its way, if anything.
    std::string_view excusedProblem;
};

void PrintTo(const ReloadWay& way, std::ostream* out) {
    *out << way.name;
}

// With a graphics device, the loading screen of every start waits until what it prepares has been drawn, as in a
// player's window. The device comes after the first start, as it does for a figure or a shot, so that the start that
// follows is the first to prepare anything.
class Reload : public RoomTest, public testing::WithParamInterface<ReloadWay> {
public:
    void SetUp() override {
        RoomTest::SetUp();
        harness.Graphics();
    }

    void Choose(std::string_view key) {
        ASSERT_TRUE(ChooseText(harness, RodedLocalization::T(key))) << key;
        harness.Step(2);
    }

    void ChooseInMenu(std::initializer_list<std::string_view> keys) {
        harness.Press(Key::Escape);
        for (const std::string_view key : keys) {
            Choose("menu2." + std::string(key));
        }
    }

    static void WinTheContract(Reload& test) {
        ContinueFromEditedSave(
            test.harness, [](RodedSavedRun& saved) { saved.campaign->round = saved.campaign->ContractDeadline(); });
        OfferTribute(test.player);
        RingBell(test.player);
        WaitForStage(test.player, "Victory");
        test.harness.Run(2);
    }
    static void FinishTheContract(Reload& test) { test.Choose("ending.return"); }

    static void LoseAtTheThirdMark(Reload& test) {
        test.DropRelics();
        test.player.EndDay();
        test.player.EndDay();
        RingBell(test.player);
        test.player.WaitUntil([] { return Dragon().ResultVisible(); }, "the end");
        test.harness.Run(3);
    }
    static void LeaveTheEnd(Reload& test) { test.harness.Click(); }

    static void ReturnToTheTitle(Reload& test) { test.ChooseInMenu({"returnTitle", "confirm"}); }
    static void Restart(Reload& test) { test.ChooseInMenu({"restart", "confirm"}); }

    static void FailInAStrike(Reload& test) {
        test.player.BringToAnvil();
        const Subscription saboteur =
            test.Room().StrikeResolved.Subscribe([](const RodedStrikeResult&) { throw std::logic_error("broken"); });
        test.harness.Click();
        test.harness.Run(20);
        ASSERT_TRUE(test.Room().StartRecoveryRequired());
    }
    static void Retry(Reload& test) { test.Choose("startup.retry"); }
};

TEST_P(Reload, TheNextStartReachesTheTitleAndPlay) {
    problemsExpected = true;
    if (GetParam().lead) {
        GetParam().lead(*this);
        ASSERT_FALSE(HasFatalFailure());
    }
    const Handle<Workshop> before(&Room());
    GetParam().reload(*this);
    ASSERT_FALSE(HasFatalFailure());
    player.WaitUntil([&] { return !before; }, "the scene to be loaded again");
    player.StartGame();
    EXPECT_TRUE(Room().GameplayInitialized());
    EXPECT_FALSE(Graphics::Preparing());
    if (GetParam().excusedProblem.empty()) {
        EXPECT_THAT(harness.Problems(), testing::IsEmpty());
    } else {
        EXPECT_THAT(harness.Problems(), testing::ElementsAre(HasSubstr(GetParam().excusedProblem)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Reload,
    testing::Values(ReloadWay{"AWonContractFinished", &Reload::WinTheContract, &Reload::FinishTheContract},
                    ReloadWay{"ARunLostAtTheThirdMark", &Reload::LoseAtTheThirdMark, &Reload::LeaveTheEnd},
                    ReloadWay{"TheMenuBackToTheTitle", nullptr, &Reload::ReturnToTheTitle},
                    ReloadWay{"TheMenuRestart", nullptr, &Reload::Restart},
                    ReloadWay{"TheRecoveryPageRetry", &Reload::FailInAStrike, &Reload::Retry, "saved run retained."}),
    [](const testing::TestParamInfo<ReloadWay>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Testing
