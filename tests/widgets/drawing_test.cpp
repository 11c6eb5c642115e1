/*
 * Draws widgets in a bare GUI harness and checks the recorded draw commands, the texts and the
 * measured sizes. Pictures runs a drawing function for one frame and returns the textured
 * commands, from which PictureName takes the first file name. The tests cover gold amounts and
 * their coins, outcome colours, text fitting, screen scaling and the choice of wooden pictures.
 * The last ones check drawing without assets and the cost of an unchanged screen.
 */
#include <gtest/gtest.h>

#include "engine/gui/gui_context.h"
#include "engine/render/materials/texture.h"
#include "engine/text/world_text.h"
#include "harness/gui_probe.h"
#include "support/allocations.h"
#include "widgets/outcome_colors.h"
#include "widgets/readable_ui.h"
#include "widgets/text/gold_currency.h"
#include "widgets/text/text_cache.h"
#include "widgets/touch/mobile_gui.h"
#include "widgets/touch/mobile_notice_layout.h"
#include "widgets/widgets.h"
#include "widgets/wooden_gui.h"

namespace Quorvane {
namespace {

class WidgetTest : public testing::Test {
protected:
    // The body of a destructor runs before the members are destroyed, so the widgets are reset
    // while the harness still exists.
    ~WidgetTest() override { ResetWidgets(); }

    // The pictures that one repaint of `draw` shows.
    std::vector<GuiCommand> Pictures(std::function<void()> draw) {
        Testing::GuiScript& script = Testing::AddGui(std::move(draw));
        harness.Step();
        // Without this the script would draw again at later steps and mix its pictures into those
        // of the next call.
        script.SetEnabled(false);
        std::vector<GuiCommand> pictures = GuiContext::Current().commands;
        std::erase_if(pictures, [](const GuiCommand& command) { return !command.texture; });
        return pictures;
    }

    std::string PictureName(std::function<void()> draw) {
        const std::string path = Pictures(std::move(draw)).at(0).texture->name;
        // Keeps what follows the last slash. Without a slash, rfind gives npos, and npos + 1 wraps
        // to 0, which keeps the whole name.
        return path.substr(path.rfind('/') + 1);
    }

    // Members are built in the order they are declared: the harness has to stand before the style
    // that is made with it.
    Testing::EngineHarness harness;
    GuiStyle style = RodedMobileGUI::Style(nullptr, 20, TextAnchor::UpperLeft);
};

TEST_F(WidgetTest, OnlyAGAfterAnAmountIsGold) {
    for (const char* text : {"120G", "120 G", "—G", "1,500G。", "<color=#FFFFFF>30G</color>", "5 G/6"}) {
        EXPECT_TRUE(RodedGoldCurrency::HasGold(text)) << text;
    }
    for (const char* text : {"", "G120", "GOLD", "120Gold", "ABG"}) {
        EXPECT_FALSE(RodedGoldCurrency::HasGold(text)) << text;
    }
}

TEST_F(WidgetTest, CoinsFollowTheirAmountsAndStayInsideTheLabel) {
    const auto coins = Pictures([&] { RodedGoldCurrency::Label({100, 50, 400, 30}, "吉 12 G\n34G", style); });
    // Two amounts but one coin: the second line falls outside the label, which is only 30 high for
    // text of size 20.
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_NEAR(coins[0].rect.x, 100 + style.Measure("吉 12 ").x, 1);
    // The coin's lower edge lies 1.16 times the text size below the top of the label: 50 + 23.2 =
    // 73.2.
    EXPECT_NEAR(coins[0].rect.MaxY(), 50 + 1.16f * 20, 1.1f);
    EXPECT_NEAR(coins[0].rect.height, 15, 1.1f);
    // Both G's give way to a wide space, even on the line whose coin is not drawn.
    EXPECT_TRUE(Testing::FindText("吉 12 \u2001\n34\u2001"));
}

TEST_F(WidgetTest, AWorldTextHasTheCoinMaterialOnlyWhileItShowsGold) {
    WorldText& text = CreateWorldText("Price");
    const std::shared_ptr<Material> own = text.GetMaterial();
    RodedGoldCurrency::Set(&text, "120 G");
    EXPECT_TRUE(text.text.starts_with("120 <quad material=1 size="));
    EXPECT_EQ(text.Layout().characters.back().character, kInlineQuad);
    // The quad in the text names material 1, so the coin must be the second entry, after the
    // text's own material.
    ASSERT_EQ(text.materials.size(), 2u);
    RodedGoldCurrency::Set(&text, "售罄");
    EXPECT_EQ(text.materials, std::vector{own});

    RodedGoldCurrency::Set(&text, "120 G");
    // Clears the text behind the back of Set. The next frame has to notice and take the coin
    // material away again.
    text.text.clear();
    harness.Step();
    EXPECT_EQ(text.materials, std::vector{own});
}

TEST_F(WidgetTest, OutcomeWordsTakeTheirColoursAndFollowThePaper) {
    // The cases cover two outcomes side by side, the longer 大吉 taken before the 吉 inside it, a
    // colour tag that is replaced, and a phrase where the same characters belong to other words
    // and stay plain.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"崩坏", "<color=#A35469>崩坏</color>"},
        {"凶平", "<color=#A66C44>凶</color><color=#617295>平</color>"},
        {"大吉<b>吉</b>", "<color=#977339>大吉</color><b><color=#3D7F7B>吉</color></b>"},
        {"<color=#FFFFFF80>吉</color>", "<color=#3D7F7B>吉</color>"},
        {"公平的平衡大剑", "公平的平衡大剑"}};
    for (const auto& [text, tagged] : cases) {
        EXPECT_EQ(RodedCodexOutcomeColors::Colorize(text), tagged);
    }
    WorldText& label = CreateWorldText("Row");
    label.color = Color::FromHex(0x102030);
    // Once a row label is given, its colour 102030 replaces the usual A35469 for 崩坏.
    RodedCodexOutcomeColors::SetRowLabels(std::array{Handle(&label)});
    EXPECT_EQ(RodedCodexOutcomeColors::Colorize("崩坏"), "<color=#102030>崩坏</color>");
    EXPECT_EQ(RodedCodexOutcomeColors::For(-1).Hex(), "977339");
}

TEST(TextCache, PushesTheOldestOut) {
    TextCache<int> cache(2);
    int made = 0;
    // With room for two, a and b are made, a is found, c pushes out a, b is found and a is made
    // again: four in all. Being found does not renew an entry; if it did, b would have gone
    // instead and five would be made.
    for (const char* text : {"a", "b", "a", "c", "b", "a"}) {
        cache.Get(text, {}, [&] { return ++made; });
    }
    EXPECT_EQ(made, 4);
}

TEST_F(WidgetTest, TextShrinksUntilItFitsWithItsCoins) {
    EXPECT_EQ(RodedMobileGUI::FitText(style, "剑", {100, 100}, 30, 12, true), 30);
    EXPECT_EQ(RodedMobileGUI::FitText(style, "锻造之剑", {100, 100}, 30, 12, false), 30);
    // Four full-width characters at size 30 need 120 of the 100 available; at 25 they fill it
    // exactly. With the last argument false the size stays at 30.
    EXPECT_EQ(RodedMobileGUI::FitText(style, "锻造之剑", {100, 100}, 30, 12, true), 25);
    EXPECT_EQ(RodedMobileGUI::FitText(style, "锻造之剑", {1, 1}, 30, 12, false), 12);
    // The lower limit of 12 never enlarges: a text that starts at 10 keeps 10 even though it does
    // not fit.
    EXPECT_EQ(RodedMobileGUI::FitText(style, "锻造之剑", {1, 1}, 10, 12, false), 10);

    EXPECT_EQ(Pictures([] { RodedReadableUI::Caption(640, 100, 600, "价值 120 G"); }).size(), 1u);
    EXPECT_LE(Testing::FindText("价值")->rect.height, RodedReadableUI::BodyStyle().LineHeight());
}

TEST_F(WidgetTest, CanvasesKeepToTheSafeArea) {
    harness.Resize({2400, 1200}, Rect{200, 120, 2000, 1080});
    // A canvas of 960 by 540 at scale 2 takes 1920 of the 2000 safe pixels. Half of the remaining
    // 80 is added to the left inset: 200 + 40 = 240.
    EXPECT_EQ(RodedMobileGUI::Fit(), GuiTransform::Scaled(2, {240, 0}));
    // Notices hang from the right edge of the safe area, 200 + 2000 = 2200.
    EXPECT_EQ(RodedMobileNoticeLayout::Matrix(), GuiTransform::Scaled(2, {2200 - 352, 0}));
    // On a tiny screen with an empty safe area the fit follows the whole screen, 48 / 960 = 0.05,
    // while notices stay at 0.1 and readable text at 0.55.
    harness.Resize({48, 27}, Rect{});
    EXPECT_EQ(RodedMobileGUI::Fit(), GuiTransform::Scaled(0.05f));
    EXPECT_EQ(RodedMobileNoticeLayout::Matrix().xAxis.x, 0.1f);
    EXPECT_EQ(RodedReadableUI::Scale(), 0.55f);
}

TEST_F(WidgetTest, TheShapeOfASlotChoosesItsPicture) {
    using namespace RodedWoodenGUI;
    ASSERT_TRUE(Ready());
    EXPECT_EQ(PictureName([] { DrawButton({0, 0, 300, 100}, {}); }), "ButtonBig");
    EXPECT_EQ(PictureName([] { DrawButton({0, 0, 200, 100}, {.pressed = true}); }), "ButtonMediumPressed");
    // A primary button takes the big picture even in a slot of two to one, which otherwise gets
    // the medium one.
    EXPECT_EQ(PictureName([] { DrawButton({0, 0, 200, 100}, {.primary = true}); }), "ButtonBig");
    EXPECT_EQ(PictureName([] { DrawPanel({0, 0, 700, 400}, false); }), "StoneMedium");
    EXPECT_EQ(PictureName([] { DrawPanel({0, 0, 760, 400}, true); }), "ParchmentLarge");
    EXPECT_EQ(PictureName([] { DrawPanel({0, 0, 420, 200}, false); }), "StoneSmall");

    // The slot has half the height of the picture, so the shift of a pressed button's content is
    // checked at a reduced scale.
    const Rect halfSize{0, 0, 900, static_cast<float>(Get("ButtonBig")->Height()) / 2};
    EXPECT_NEAR(DrawButton(halfSize, {.pressed = true}).y - DrawButton(halfSize, {}).y, 10.5f, 1e-3f);
}

TEST_F(WidgetTest, TheSeamsOfAPanelFallOnWholePixels) {
    const auto pieces = Pictures([] {
        // The numbers are chosen to miss the pixel grid: the corner lands at 10.1 × 1.5 + 0.3 =
        // 15.45 across and 15.85 down.
        Gui::State().transform = GuiTransform::Scaled(1.5f, {0.3f, 0.7f});
        RodedWoodenGUI::DrawPanel({10.1f, 10.1f, 300, 40}, false);
    });
    ASSERT_EQ(pieces.size(), 9u);
    // Piece 4 is the centre of the nine. It reaches 0.49 pixels past its seams, so the inset
    // recovers the seams themselves.
    const Rect middle = pieces[4].transform.Bounding(pieces[4].rect).Inset(0.49f, 0.49f);
    for (const float edge : {middle.x, middle.y, middle.MaxX(), middle.MaxY()}) {
        EXPECT_NEAR(edge, std::round(edge), 1e-3f);
    }
    EXPECT_NEAR(pieces[0].rect.height, 8.8f, 1);
    EXPECT_NEAR(pieces[0].texturePart.MaxY(), 1, 1e-6f);
}

TEST_F(WidgetTest, WithoutItsPicturesTheKitDrawsPlainly) {
    const Testing::TemporaryFolder nothing;
    Profile::Current().assetFolder = nothing.Path();
    EXPECT_TRUE(Pictures([] { RodedMobileGUI::Button({0, 0, 200, 60}, "买 12 G", nullptr); }).empty());
    EXPECT_TRUE(Testing::FindText("买 12 G"));
    EXPECT_FALSE(RodedWoodenGUI::Ready());
    EXPECT_EQ(RodedGoldCurrency::HudVerticalOffset(), 5);
    // Missing pictures are an accepted state and must not be logged as problems.
    EXPECT_EQ(harness.Problems(), std::vector<std::string>{});
}

TEST_F(WidgetTest, AnIdleScreenNeitherAllocatesNorMeasures) {
    WorldText& price = CreateWorldText("Price");
    // This script stays enabled, so the same widgets are drawn again at each step below.
    Testing::AddGui([&] {
        constexpr std::string_view kText = "大吉时这把剑的价值提高 1,500 G，崩坏时一无所有。";
        RodedWoodenGUI::DrawPanel({0, 0, 500, 400}, false);
        RodedMobileGUI::Label({20, 20, 300, 60}, kText, nullptr, 28);
        RodedMobileGUI::Button({20, 100, 200, 60}, "刷新商店 270 G", nullptr);
        RodedReadableUI::Panel({600, 0, 400, 300}, "遗物", kText, "购买", kWhite);
        RodedGoldCurrency::Set(&price, kText);
    });
    // The first frames may fill caches. After them, ten more frames with unchanged texts must
    // neither allocate nor measure.
    harness.Step(3);
    const int measurements = RodedMobileGUI::TextMeasurementCount();
    EXPECT_EQ(Testing::AllocationsDuring([&] { harness.Step(10); }), 0);
    EXPECT_EQ(RodedMobileGUI::TextMeasurementCount(), measurements);
}

}  // namespace
}  // namespace Quorvane
