/*
 * Checks that texts below a batch are drawn together and still look right as they change. Solid
 * square glyphs are placed under one panel, a frame is drawn, and the tests read pixels and the
 * count of draw calls.
 */
#include "engine/text/text_batch.h"

#include "engine/render/picture_fixture.h"
#include "engine/text/world_text.h"

namespace Engine {
namespace {

using Testing::LooksLike;

class TextBatchTest : public Testing::PictureTest {
protected:
    TextBatchTest() { panel.GetTransform().SetPosition({0, 0, 5}); }

    WorldText& Block(float x, Color color) {
        WorldText& text = CreateWorldText("Block", &panel.GetTransform());
        text.text = "■";
        text.color = color;
        text.characterSize = 0.3f;
        text.anchor = TextAnchor::MiddleCenter;
        text.GetTransform().SetLocalPosition({x, 0, 0});
        return text;
    }

    int Draws() {
        Draw();
        return graphics->Statistics().drawCalls;
    }

    // Must precede batch, whose initializer adds the component to it.
    SceneObject& panel = CreateObject("Panel");
    TextBatch& batch = panel.AddComponent<TextBatch>();
};

TEST_F(TextBatchTest, DrawsItsTextsInOneCallAndFollowsThem) {
    WorldText& left = Block(-2, kRed);
    const int drawsOfOne = Draws();
    WorldText& right = Block(2, kGreen);
    // Compared with the count for one text, not with a fixed number, as the frame may hold other
    // draws.
    EXPECT_EQ(Draws(), drawsOfOne);
    EXPECT_THAT(At(-2, 0), LooksLike(kRed));
    EXPECT_THAT(At(2, 0), LooksLike(kGreen));

    left.Owner().SetActive(false);
    right.color = kBlue;
    right.GetTransform().SetLocalPosition({0, 2, 0});
    Draw();
    // Nothing was placed at (-2, -3), so that pixel supplies the background colour.
    EXPECT_THAT(At(-2, 0), LooksLike(At(-2, -3)));
    EXPECT_THAT(At(0, 2), LooksLike(kBlue));

    batch.SetEnabled(false);
    Draw();
    // Without the batch, the text must still be drawn.
    EXPECT_THAT(At(0, 2), LooksLike(kBlue));
}

}  // namespace
}  // namespace Engine
