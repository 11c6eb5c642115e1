/*
 * Draws interface elements and world text, then checks the pixels of the captured picture. Each
 * test passes its drawing code to Draw, which renders one frame and keeps the image for At and
 * Count. Many checks count lit pixels in an area, which shows both that something is there and
 * that nothing has spilled outside.
 */
#include <gtest/gtest.h>

#include "engine/gui/gui.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_context.h"
#include "engine/render/materials/texture.h"
#include "engine/text/world_text.h"
#include "harness/gui_probe.h"

namespace Engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Rect kScreen{0, 0, 200, 200};

class GuiPixelTest : public testing::Test {
protected:
    GuiPixelTest() { camera.background = kBlack; }

    // Problems logged while drawing fail a test even if its pixels are right.
    void TearDown() override { EXPECT_EQ(harness.Problems(), std::vector<std::string>{}); }

    void Draw(std::function<void()> draw = [] {}) {
        Testing::GuiScript& script = Testing::AddGui(std::move(draw));
        harness.Step();
        picture = graphics.Capture();
        // Switched off after its frame, so a second Draw in the same test shows only its own
        // content.
        script.SetEnabled(false);
    }

    // The interface counts rows from the top and the picture from the bottom, so y is flipped.
    Color At(int x, int y) const { return picture.Pixel(x, picture.height - 1 - y); }

    int Count(const Rect& area, float darkest, float brightest = 1) const {
        int count = 0;
        for (int y = RoundToInt(area.y); y < RoundToInt(area.MaxY()); ++y) {
            for (int x = RoundToInt(area.x); x < RoundToInt(area.MaxX()); ++x) {
                // Only the red channel is compared, so red and white count as lit while green does
                // not.
                count += At(x, y).r >= darkest && At(x, y).r <= brightest ? 1 : 0;
            }
        }
        return count;
    }

    Testing::EngineHarness harness{{.screen = {200, 200}}};
    GraphicsContext graphics;
    Camera& camera = CreateObject("Camera").AddComponent<Camera>();
    Image picture;
};

TEST_F(GuiPixelTest, LowerDepthIsInFrontAndGroupsClip) {
    Draw([] {
        Gui::Fill({0, 0, 20, 20}, kRed);
        Gui::State().depth = 5;
        Gui::Fill({0, 0, 40, 20}, kGreen);
        Gui::State().transform = GuiTransform::Scaled(2);
        // At scale 2 the outer group covers pixels 60 to 100 both ways. The inner one starts 10
        // units further right, at pixel 80, and is cut off by the outer at 100, which leaves 20 by
        // 40 pixels for the huge fill.
        const Gui::Group outer({30, 30, 20, 20});
        const Gui::Group inner({10, -100, 100, 200});
        Gui::Fill({-500, -500, 1000, 1000}, kRed);
    });
    EXPECT_EQ(At(10, 10), kRed);
    EXPECT_EQ(At(30, 10), kGreen);
    EXPECT_EQ(Count({80, 60, 20, 40}, 1), 20 * 40);
    EXPECT_EQ(Count({0, 30, 200, 170}, 0.01f), 20 * 40);
}

TEST_F(GuiPixelTest, PicturesStandUprightAndTurnClockwise) {
    const auto texture = Texture::Generate(2, 2, [](int, int y) { return y == 1 ? kRed : kGreen; });
    Draw([&] {
        Gui::DrawTexture({0, 0, 40, 40}, texture);
        Gui::State().transform = GuiTransform{}.RotatedAbout({120, 120}, 90);
        Gui::DrawTexture({100, 100, 40, 40}, texture);
    });
    EXPECT_EQ(At(20, 2), kRed);
    EXPECT_EQ(At(20, 38), kGreen);
    // A quarter turn clockwise brings the red top edge to the right.
    EXPECT_EQ(At(138, 120), kRed);
    EXPECT_EQ(At(102, 120), kGreen);
}

TEST_F(GuiPixelTest, AChineseLineWrapsInsideItsRectangle) {
    Draw([] { Gui::Label({20, 20, 100, 150}, "国国国国国国国", {.fontSize = 20, .textColor = kWhite}); });
    const int first = Count({20, 20, 100, 29}, 0.5f);
    const int second = Count({20, 49, 40, 29}, 0.5f);
    EXPECT_GT(second, 100);
    // Five characters of size 20 fill the width of 100 and two go to the next line. All are the
    // same character, so the lit pixels must stand at exactly 5 to 2.
    EXPECT_EQ(first * 2, second * 5);
    EXPECT_EQ(Count(kScreen, 0.5f), first + second);
}

TEST_F(GuiPixelTest, MagnifiedTextIsAsSharpAsTextOfThatSize) {
    Draw([] { Gui::Label({8, 8, 160, 160}, "剑A", {.fontSize = 64}); });
    const Image native = picture;
    Draw([] {
        Gui::State().transform = GuiTransform::Scaled(4);
        Gui::Label({2, 2, 40, 40}, "剑A", {.fontSize = 16});
    });
    // Two blank pictures would also be equal, so this makes sure there is text to compare.
    EXPECT_GT(Count(kScreen, 0.5f), 500);
    EXPECT_TRUE(picture.bytes == native.bytes);
}

TEST_F(GuiPixelTest, WorldTextReadsFromTheFrontAndStaysCrispCloseUp) {
    WorldText& text = CreateWorldText("Label");
    text.text = "L";
    text.anchor = TextAnchor::MiddleCenter;
    text.characterSize = 0.2f;
    text.GetTransform().SetPosition({0, 0.1f, 1});
    Draw();
    const int solid = Count(kScreen, 0.9f);
    EXPECT_GT(solid, 3000);
    EXPECT_LT(Count(kScreen, 0.1f, 0.9f), solid / 5);
    EXPECT_GT(Count({0, 0, 100, 100}, 0.9f), 500);
    // The upper right of an L is empty. Seen mirrored, its stem would stand there.
    EXPECT_EQ(Count({110, 0, 90, 100}, 0.1f), 0);
}

}  // namespace
}  // namespace Engine
