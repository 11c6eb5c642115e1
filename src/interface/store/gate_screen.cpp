/*
 * Covers the game with the store's gate and turns taps into calls on the session. OnCreate decides
 * once whether the document links may be offered. Each OnGui pass then reads the access state from
 * the session's flow and draws either a bare progress message or the full notice with its buttons.
 * Login progress is not kept here, so the gate goes away on the first pass in which the session no
 * longer blocks play.
 */
#include "interface/store/gate_screen.h"

#include "engine/input/application.h"
#include "platform/store/session.h"
#include "widgets/text/fonts.h"
#include "widgets/touch/mobile_gui.h"
#include "widgets/wooden_gui.h"

namespace Quorvane {
namespace {

using namespace TapTap;
using AccessState = RodedTapTapAccessFlow::AccessState;

constexpr int kDepth = -20000;
constexpr Color kBackdrop{0.025f, 0.029f, 0.035f, 0.98f};
constexpr Color kMessageInk{0.19f, 0.13f, 0.08f, 1};
constexpr Color kWarningInk{0.45f, 0.15f, 0.08f, 1};
constexpr Color kLinkInk{0.21f, 0.19f, 0.15f, 1};

constexpr std::string_view kStoreTermsLabel = "TapTap 隐私";
constexpr std::string_view kStoreTermsAddress = "https://developer.store.test/docs/sdk/start/agreement/";

// In the order of the states.
constexpr std::array kContexts{"TapTap:ConfigurationMissing",
                               "TapTap:NeedsConsent",
                               "TapTap:ReadyToLogin",
                               "TapTap:Initializing",
                               "TapTap:SigningIn",
                               "TapTap:CheckingCompliance",
                               "TapTap:Allowed",
                               "TapTap:Restricted",
                               "TapTap:Error",
                               "TapTap:Suspended",
                               "TapTap:RestartRequired"};

void Text(const Rect& rect, std::string_view text, int size, Color color) {
    RodedMobileGUI::Label(rect, text, RodedLocalization::UniversalFont(), size, TextAnchor::MiddleCenter, color);
}

bool Button(const Rect& rect, std::string_view text) {
    return RodedMobileGUI::Button(rect, text, RodedLocalization::UniversalFont());
}

bool Link(float x, std::string_view label) {
    // Left edges are 190 units apart and a link is 170 wide, which leaves gaps of 20: the first
    // ends at 375 and the second begins at 395.
    const Rect rect{x, 365, 170, 56};
    Text(rect, label, 18, kLinkInk);
    return RodedMobileGUI::Hit(rect);
}

void DrawNotice(const RodedTapTapSession& session) {
    RodedWoodenGUI::DrawPanel({130, 50, 700, 440}, true);
    RodedMobileGUI::Label(RodedWoodenGUI::DrawTitle({280, 48, 400, 92}), RodedGameIdentity::DisplayName,
                          RodedGameIdentity::BrandFont(), 30);
    Text({195, 155, 570, 92}, session.Flow().Message(), 24, kMessageInk);
    Text({195, 240, 570, 38}, session.SaveWarning(), 18, kWarningInk);
}

void DrawLinks(RodedTapTapSession& session) {
    if (Link(205, "用户协议")) {
        session.OpenPolicy(false);
    }
    if (Link(395, "隐私政策")) {
        session.OpenPolicy(true);
    }
    if (Link(585, kStoreTermsLabel)) {
        Application::OpenAddress(kStoreTermsAddress);
    }
}

std::string_view LoginLabel(AccessState state) {
    if (state == AccessState::NeedsConsent) {
        return "同意";
    }
    return state == AccessState::Error ? "重新登录 / 认证" : "重新登录";
}

}  // namespace

void GateScreen::OnCreate() {
    const std::shared_ptr<TapTapSettings> settings = TapTapSettings::Load();
    std::string error;
    // Settings can be absent, so the pointer is tested before validation. The text in error is
    // dropped, as only the outcome matters here.
    linksShown = settings && settings->TryValidate(error);
}

void GateScreen::OnGui() {
    RodedTapTapSession* session = RodedTapTapSession::Instance();
    if (!session || !RodedTapTapSession::BlocksGameplay()) {
        return;
    }
    const RodedTapTapAccessFlow& flow = session->Flow();
    // Read once, so the labels below agree with each other even if a tap in this pass moves the
    // flow on.
    const AccessState state = flow.State();
    Gui::State().depth = kDepth;
    // The fill comes before the canvas transform because the screen rectangle is in screen units,
    // while what follows is laid out in canvas units.
    Gui::Fill(Gui::ScreenRect(), kBackdrop);
    Gui::State().transform = RodedMobileGUI::Fit();
    // The state's number is the index, so a new state needs an entry at the same position in
    // kContexts.
    RodedMobileGUI::SetContext(kContexts[static_cast<std::size_t>(state)]);
    if (flow.IsBusy()) {
        // A busy flow gets no buttons, so a second login cannot be started from here.
        Text({180, 230, 600, 80}, flow.Message(), 22, RodedMobileGUI::kTextColor);
        return;
    }
    DrawNotice(*session);
    const bool needsConsent = state == AccessState::NeedsConsent;
    // One call serves both the first consent and a retry. The condition stands before Button, so
    // nothing is drawn or tappable when neither applies.
    if ((needsConsent || flow.CanRetry()) && Button({275, 282, 410, 80}, LoginLabel(state))) {
        session->AcceptAndLogin();
    }
    if (linksShown) {
        DrawLinks(*session);
    }
    if (Button({345, 423, 270, 64}, needsConsent ? "不同意并退出" : "退出游戏")) {
        session->Exit();
    }
}

}  // namespace Quorvane
