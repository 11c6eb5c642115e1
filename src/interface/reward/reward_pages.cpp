// The half of `RodedRewardUI` that draws.

#include "engine/input/application.h"
#include "interface/reward/reward_ui.h"
#include "model/run/campaign.h"
#include "platform/ads/ad_diagnostics.h"
#include "widgets/text/fonts.h"
#include "widgets/touch/mobile_gui.h"
#include "widgets/wooden_gui.h"
#include "workshop/play_gates.h"
#include "workshop/touch_view_model.h"
#include "workshop/workshop.h"

namespace Quorvane {
namespace {

using Page = RodedRewardUI::Page;

constexpr int kDepth = -14000;

// In the order of the pages.
constexpr std::array kContexts{"Reward:None",       "Reward:Pass",  "Reward:DeathRescue", "Reward:RewindOffer",
                               "Reward:RewindGift", "Reward:Relic", "Reward:NoviceRewind"};

// Ordinary takes the plain wooden skin, the others the reward skin. Watch also gives up part of
// its face to a play mark.
enum class ButtonKind { Confirm, Watch, Cancel, Ordinary };

// The default serves RewindGift: the pass has a page of its own, and NoviceRewind is drawn without
// a question.
std::string_view Question(Page page) {
    switch (page) {
        case Page::DeathRescue:
            return MobileText("即将失败，是否立刻消除1愤怒？", "About to fail. Remove 1 anger now?");
        case Page::RewindOffer:
            return MobileText("是否获得悔恨的发条并立刻回溯？", "Get the Clockwork of Regret and rewind immediately?");
        case Page::Relic:
            return MobileText("观看广告领取当前遗物？", "Watch an ad for this relic?");
        default:
            return MobileText("是否获得 悔恨的发条？", "Get the Clockwork of Regret?");
    }
}

bool Button(const Rect& rect, std::string_view text, const std::shared_ptr<Font>& font, ButtonKind kind,
            bool enabled = true) {
    // The pressed look and the tap are both tested on this area, not on the painted face, so they
    // agree about where a finger counts.
    const Rect touch = RodedMobileGUI::TouchRect(rect);
    const bool pressed = enabled && (RodedMobileGUI::Pressed(touch) || Gui::Held(touch));
    Rect face = kind == ButtonKind::Ordinary
                    ? RodedWoodenGUI::DrawButton(rect, {.pressed = pressed, .enabled = enabled})
                    : RodedWoodenGUI::DrawRewardButton(rect, pressed, enabled, kind == ButtonKind::Cancel);
    if (kind == ButtonKind::Watch) {
        // For a face 43 high, 0.7 * 43 = 30.1 is capped at 24. The text then loses 34 of its width
        // and stays clear of the mark.
        const float side = std::min(0.7f * face.height, 24.0f);
        RodedWoodenGUI::DrawPlayIcon({face.MaxX() - side - 5, face.Center().y - side / 2, side, side}, enabled);
        face.width -= side + 10;
    }
    RodedMobileGUI::Label(face, text, font, rect.width >= 150 ? 20 : 18, TextAnchor::MiddleCenter,
                          enabled ? kWhite : kWhite * 0.8f);
    return enabled && RodedPassDesign::Hit(touch);
}

}  // namespace

void RodedRewardUI::OnGui() {
    // While the store's gate is up the page stays open but is not drawn, so it takes no taps.
    if (page == Page::None || PlayGates::StoreBlocks()) {
        return;
    }
    Gui::State().depth = kDepth;
    // Filled before the transform is set, so the shade covers the whole screen and not just the
    // fitted canvas.
    Gui::Fill(Gui::ScreenRect(), kBlack.WithAlpha(page == Page::Pass ? 0.88f : 0.9f));
    Gui::State().transform = RodedMobileGUI::Fit();
    // Indexed by the page's number: Relic is 5 and gives "Reward:Relic". A page appended to the
    // enum without an entry in `kContexts` would read past the array.
    RodedMobileGUI::SetContext(kContexts[static_cast<std::size_t>(page)]);

    const std::shared_ptr<Font> font = room->interfaceFont ? room->interfaceFont : RodedLocalization::UniversalFont();
    if (page == Page::Pass) {
        DrawPass(font);
    } else {
        DrawConfirmation(font);
    }
    const std::string& failure = Services::RodedAdDiagnostics::LatestFailure();
    // `diagnosticFailure` ties the text to this page's last request; the latest failure by itself
    // may stem from an earlier page.
    if (diagnosticFailure && !adPending && !failure.empty() &&
        Button({650, 435, 220, 55}, "复制报错详情", font, ButtonKind::Ordinary)) {
        Application::SetClipboard(failure);
    }
}

void RodedRewardUI::DrawConfirmation(const std::shared_ptr<Font>& font) {
    const auto label = [&](const Rect& rect, std::string_view text, int size) {
        RodedMobileGUI::Label(rect, text, font, size, TextAnchor::MiddleCenter, kWhite);
    };
    RodedWoodenGUI::DrawRewardPanel({260, 132, 440, 295}, false);
    // The free rewind asks for no ad. Its one button resolves the page as accepted, and the return
    // keeps the watch and cancel buttons away.
    if (page == Page::NoviceRewind) {
        label({282, 187, 396, 36}, "新手保护", 22);
        label({282, 235, 396, 52}, "回溯到崩坏这一锤之前", 22);
        if (Button({425, 323, 110, 43}, "确认", font, ButtonKind::Confirm)) {
            Resolve(true);
        }
        return;
    }
    label({282, 180, 396, 90}, Question(page), 22);
    label({282, 275, 396, 40}, passStatus, 17);
    if (Button({334, 323, 110, 43}, adPending ? "等待中" : MobileText("观看", "Watch"), font,
               adPending ? ButtonKind::Confirm : ButtonKind::Watch, !adPending)) {
        RequestReward();
    }
    if (Button({516, 323, 110, 43}, MobileText("取消", "Cancel"), font, ButtonKind::Cancel, !adPending)) {
        Close();
    }
}

void RodedRewardUI::DrawPass(const std::shared_ptr<Font>& font) {
    // Ownership is read again in each pass, so a claim shows from the next one on. The choice is
    // acted on after drawing, when the view of `passStatus` is no longer in use.
    switch (passDesign.Draw({font, passStatus, room->Campaign().HasAdPass(), adPending})) {
        case RodedPassDesign::Choice::Close:
            Close();
            break;
        case RodedPassDesign::Choice::Acquire:
            RequestReward();
            break;
        case RodedPassDesign::Choice::None:
            break;
    }
}

}  // namespace Quorvane
