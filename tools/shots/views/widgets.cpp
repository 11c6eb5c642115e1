/*
 * Draws samples of the interface against a dark background and photographs them: panels and
 * buttons together, the loading screen, and world text at falling sizes. StartInTheDark prepares
 * the game and the camera for each shot. The Draw functions use fixed coordinates, so where their
 * pieces land depends on the GUI transform in force when they are called.
 */
#include "engine/render/camera.h"
#include "engine/text/world_text.h"
#include "harness/gui_probe.h"
#include "harness/store_gate.h"
#include "shots/shot.h"
#include "widgets/readable_ui.h"
#include "widgets/startup_loading.h"
#include "widgets/text/fonts.h"
#include "widgets/text/gold_currency.h"
#include "widgets/touch/mobile_gui.h"
#include "widgets/wooden_gui.h"

// Samplers of the pieces that the game's screens are made of.

namespace Tools {
namespace {

using namespace Quorvane;

constexpr Color kNight = Color::FromHex(0x171512);
constexpr Color kParchmentInk{0.22f, 0.15f, 0.09f, 1};

Testing::GameHarness& StartInTheDark(Shoot& shoot, Platform platform) {
    Testing::GameHarness& game = shoot.Start({.platform = platform});
    Testing::PassStoreGate();
    // The start names no scene, so the camera that gives the pictures their background is created
    // here.
    CreateObject("Camera").AddComponent<Camera>().background = kNight;
    return game;
}

void DrawStoneSampler(const std::shared_ptr<Font>& font) {
    RodedWoodenGUI::DrawPanel({30, 50, 540, 460}, false);
    // The result of DrawTitle serves as the label's rectangle, which keeps the text in place if
    // the title is moved. The reward buttons below work the same way.
    RodedMobileGUI::Label(RodedWoodenGUI::DrawTitle({65, 22, 470, 62}), "遗物商店", font, 28);
    RodedMobileGUI::CloseButton({532, 36, 52, 52});
    RodedMobileGUI::Label({70, 96, 460, 70}, "这把剑价值 1,500 G。大吉时再加 270G，崩坏时只剩一堆废铁。", font, 22);
    RodedWoodenGUI::DrawDivider({70, 170, 460, 26});
    RodedMobileGUI::Label({70, 206, 120, 32}, "炉火音量", font, 22, TextAnchor::MiddleLeft);
    Gui::Slider({190, 212, 340, 22}, 0.65f, 0, 1);
    RodedMobileGUI::Button({66, 256, 228, 60}, "继续游戏", font);
    RodedMobileGUI::Button({306, 256, 228, 60}, "刷新 270 G", font);
    RodedMobileGUI::Button({66, 330, 156, 61}, "Settings", font, true);
    // Korean stands beside Chinese and Latin text, so one picture shows the glyphs of all three
    // scripts.
    RodedMobileGUI::Button({232, 330, 156, 61}, "저장하기", font);
    RodedMobileGUI::Label(RodedWoodenGUI::DrawRewardButton({70, 424, 110, 43}, false, true, false), "观看", font, 18);
    RodedMobileGUI::Label(RodedWoodenGUI::DrawRewardButton({190, 424, 110, 43}, false, true, true), "取消", font, 18);
    RodedWoodenGUI::DrawPassIcon({340, 426, 48, 39}, false, true);
    RodedWoodenGUI::DrawGiftIcon({412, 426, 36, 36}, false, true);
    Gui::DrawFitted({476, 426, 38, 38}, RodedWoodenGUI::Get("Settings"));
    // The scope is opened before the state is changed and lasts to the end of the function. The
    // sold-out button must stay last, since anything drawn after it here would be disabled too.
    const Gui::Scope scope;
    Gui::State().enabled = false;
    RodedMobileGUI::Button({404, 336, 126, 52}, "售罄", font);
}

void DrawParchmentSampler(const std::shared_ptr<Font>& font) {
    RodedWoodenGUI::DrawPanel({596, 50, 340, 250}, true);
    RodedMobileGUI::Label({626, 76, 280, 120}, "要放弃这份契约，从第一天重新开始吗？", font, 24,
                          TextAnchor::MiddleCenter, kParchmentInk);
    RodedMobileGUI::Button({624, 212, 136, 58}, "取消", font);
    RodedMobileGUI::Button({772, 212, 136, 58}, "确定", font);
}

void DrawReadableSampler(const std::shared_ptr<Font>& font) {
    constexpr std::string_view kHeading = "龙鳞护符";
    constexpr std::string_view kBody = "下一次崩坏改为凶。每献上一把剑，额外获得 45 G。";
    constexpr std::string_view kFooter = "[E] 购买  ·  Buy for 3 sword credits";
    RodedReadableUI::Prepare(font);
    // The height is worked out from the same width and texts that are then drawn, so a change to
    // one must be made in both places.
    RodedReadableUI::Panel({800, 420, 440, RodedReadableUI::PanelHeight(440, kHeading, kBody, kFooter)}, kHeading,
                           kBody, kFooter);
    // The caption's x is the middle of the panel above it: 800 + 440 / 2 = 1020.
    RodedReadableUI::Caption(1020, 620, 440, "今日贡品 2,400 G / 3,000 G");
}

const Shot kWidgets("widgets", [](Shoot& shoot) {
    Testing::GameHarness& game = StartInTheDark(shoot, Platform::Phone);
    Testing::AddGui([] {
        const std::shared_ptr<Font> font = RodedLocalization::CurrentFont();
        // This sampler comes before the transform is set, so it is not affected by Fit, while the
        // two after it are.
        DrawReadableSampler(font);
        Gui::State().transform = RodedMobileGUI::Fit();
        DrawStoneSampler(font);
        DrawParchmentSampler(font);
    });
    game.Step();
    // The step before this draws the text so that it can be found. The finger is not lifted again,
    // so the next step draws the button held down.
    game.FingerDown(0, Testing::FindText("确定").value().inputPoint);
    game.Step();
    shoot.Take();
});

const Shot kLoading("loading", [](Shoot& shoot) {
    Testing::GameHarness& game = StartInTheDark(shoot, Platform::Desktop);
    auto& loading = CreateObject("Room").AddComponent<RodedStartupLoading>();
    loading.Initialize(9);
    loading.StartRoutine(loading.WarmCommonResources());
    // The picture is taken after seven steps, without waiting for the routine to end.
    game.Step(7);
    shoot.Take();
});

const Shot kWorldText("world-text", [](Shoot& shoot) {
    Testing::GameHarness& game = StartInTheDark(shoot, Platform::Desktop);
    float height = 1.05f;
    for (const float size : {0.04f, 0.02f, 0.012f, 0.008f, 0.006f, 0.0045f}) {
        WorldText& text = CreateWorldText("Sample");
        text.characterSize = size;
        text.color = RodedMobileGUI::kTextColor;
        text.GetTransform().SetPosition({-1.9f, height, 2});
        RodedGoldCurrency::Set(&text, "<b>黑龙鳞剑</b> +12 大吉 1,500 G 검 Blade");
        height -= text.LocalBounds().Size().y + 0.1f;
    }
    game.Step();
    shoot.Take();
});

}  // namespace
}  // namespace Tools
