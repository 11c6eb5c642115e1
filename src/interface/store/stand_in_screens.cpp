/*
 * Draws at most one full-screen page per pass, chosen by OnGui from the state of the local
 * services: a running ad comes first, then an open document, then a failure message. DrawPage
 * supplies the common frame and the close button, and the callers add their text on top. The pages
 * keep no state of their own, so closing one means changing the service's state, and the next pass
 * then finds nothing to draw or the next page in line.
 */
#include "interface/store/stand_in_screens.h"

#include <cmath>

#include "engine/core/profile.h"
#include "engine/scene/scene_object.h"
#include "platform/local/local_services.h"
#include "widgets/text/fonts.h"
#include "widgets/touch/mobile_gui.h"
#include "widgets/wooden_gui.h"

namespace Quorvane {
namespace {

using Tessaro::Dirichlet::LocalAds;
using Document = TapTap::LocalPrivacy::Document;

constexpr int kDepth = -30000;
// Fully opaque, so nothing of the screen beneath shows through.
constexpr Color kBackdrop{0.025f, 0.029f, 0.035f, 1};
constexpr Color kInk{0.19f, 0.13f, 0.08f, 1};
constexpr Color kTrack{0.19f, 0.13f, 0.08f, 0.2f};
constexpr Color kEmber{0.78f, 0.33f, 0.1f, 1};
constexpr Rect kCountdownBar{250, 340, 460, 12};

constexpr std::string_view kAgreement =
    "本页是用户协议的占位文本。\n此版本不连接任何商店，登录的是本机账号，存档只保存在这台设备上。\n"
    "正式发行前，运营主体会在这里提供完整的协议。";
constexpr std::string_view kPolicy =
    "本页是隐私政策的占位文本。\n此版本不联网。同意记录、广告诊断与统计事件只写入这台设备的数据文件夹，不会发送给任何人"
    "。\n"
    "正式发行前，运营主体会在这里提供完整的政策。";

void Text(const Rect& rect, std::string_view text, int size) {
    RodedMobileGUI::Label(rect, text, RodedLocalization::UniversalFont(), size, TextAnchor::MiddleCenter, kInk);
}

// True when the page's one button is tapped. Any other tap goes no further.
bool DrawPage(std::string_view title, std::string_view button) {
    const std::shared_ptr<Font> font = RodedLocalization::UniversalFont();
    const GuiTransform canvas = RodedMobileGUI::Fit();
    Gui::State().depth = kDepth;
    Gui::Fill(Gui::ScreenRect(), kBackdrop);

    Gui::State().transform = canvas;
    RodedWoodenGUI::DrawPanel({130, 50, 700, 440}, true);
    RodedMobileGUI::Label(RodedWoodenGUI::DrawTitle({280, 48, 400, 92}), title, font, 28);
    const bool tapped = RodedMobileGUI::Button({345, 400, 270, 64}, button, font);

    Gui::State().transform = {};
    // Takes the taps that the button did not. It has to come after the button, which would
    // otherwise never see its own, and it needs the identity transform because the rectangle is in
    // screen units.
    RodedMobileGUI::Hit(Gui::ScreenRect());
    // Callers go on drawing their text in canvas units, so the canvas is put back.
    Gui::State().transform = canvas;
    return tapped;
}

bool DrawTextPage(std::string_view title, std::string_view text) {
    const bool closed = DrawPage(title, "关闭");
    Text({195, 150, 570, 240}, text, 20);
    return closed;
}

void DrawAd(LocalAds& ads, double secondsLeft) {
    const bool closed = DrawPage("占位广告", "关闭（放弃奖励）");
    Text({195, 160, 570, 70}, "这不是真实广告，也不会联网。\n倒计时结束后即可获得奖励。", 22);
    // Rounded up, so 4.2 seconds show as 5 and 0 appears only once no time is left.
    Text({195, 240, 570, 90}, std::to_string(static_cast<int>(std::ceil(secondsLeft))), 60);
    Rect elapsed = kCountdownBar;
    // The bar fills as time runs out: with half the time left, the ember part is 230 of the 460
    // units wide.
    elapsed.width *= static_cast<float>(1 - secondsLeft / LocalAds::kAdSeconds);
    Gui::Fill(kCountdownBar, kTrack);
    Gui::Fill(elapsed, kEmber);
    if (closed) {
        ads.CloseAd();
    }
}

}  // namespace

void StandInScreens::Boot() {
    if (Profile::Current().IsPhone()) {
        SceneObject& object = CreateObject("Stand-in screens");
        object.MakePersistent();
        object.AddComponent<StandInScreens>();
    }
}

void StandInScreens::OnGui() {
    LocalAds& ads = LocalServices::Get().ads;
    // A reference, because setting it to None below is what closes the page.
    Document& document = LocalServices::Get().privacy.document;
    if (const std::optional<double> secondsLeft = ads.SecondsLeft()) {
        DrawAd(ads, *secondsLeft);
    } else if (document != Document::None) {
        const bool privacy = document == Document::PrivacyPolicy;
        if (DrawTextPage(privacy ? "隐私政策" : "用户协议", privacy ? kPolicy : kAgreement)) {
            document = Document::None;
        }
    } else if (!ads.failureDialog.empty() && DrawTextPage("广告服务", ads.failureDialog)) {
        ads.DismissFailureDialog();
    }
}

}  // namespace Quorvane
