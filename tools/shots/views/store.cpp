/*
 * Walks one phone session through the store's pages, from consent to a failed ad. The order
 * matters, since each picture starts from the state that the one before it left.
 */
#include "harness/store_gate.h"
#include "kit/ads/failure_dialog.h"
#include "platform/ads/ad_rewards.h"
#include "platform/local/local_services.h"
#include "shots/shot.h"

namespace Tools {
namespace {

using namespace Quorvane;

const Shot kStore("store", [](Shoot& shoot) {
    Testing::GameHarness& game = shoot.Start({.platform = Platform::Phone, .screen = {2400, 1080}});
    LocalServices& local = LocalServices::Get();
    // The three steps give a change made just before the call time to reach the screen.
    const auto take = [&](std::string_view page) {
        game.Step(3);
        shoot.Take(page);
    };
    take("consent");
    local.privacy.OpenDocument(true);
    take("policy");
    local.privacy.document = TapTap::LocalPrivacy::Document::None;

    // The scripted compliance call does not answer by itself, so the busy page stands until
    // SendVerdict supplies a code.
    local.store.compliance.timing = Tessaro::ScriptedCall::Timing::Never;
    Testing::PassStoreGate();
    take("busy");
    local.store.SendVerdict(1001);
    take("login");
    Testing::PassStoreGate();
    local.store.SendVerdict(1200);
    take("error");

    Testing::PassStoreGate();
    local.store.SendVerdict(500);
    game.Step();
    std::string message;
    RodedAdRewards::TryRequest("pass", std::make_shared<RodedAdRewardGate>(), message);
    game.Run(2);
    take("ad");
    local.ads.CloseAd();
    local.store.SendVerdict(1030);
    take("restricted");
    local.ads.failureDialog = Tessaro::Dirichlet::InitializationFailureDialog::Message({"1001", "timed out"}, true);
    take("ad-failure");
});

}  // namespace
}  // namespace Tools
