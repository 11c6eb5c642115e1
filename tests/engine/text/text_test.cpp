/*
 * Checks text from layout to finished mesh: line breaking, measures and tags first, then the glyph
 * atlas, fonts and text in the world. Layout tests use the default font at one fixed size, so
 * widths can be given in ems. The atlas tests ask for glyphs until the texture runs out of room,
 * then check that it recovers and that meshes made earlier follow.
 */
#include <gmock/gmock.h>

#include "engine/core/io/resources.h"
#include "engine/core/strings/utf8.h"
#include "engine/render/camera.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/text/world_text.h"
#include "harness/engine_harness.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A full-width character such as 剑 advances by exactly this much, which the expected widths rely
// on.
constexpr int kEm = 20;

TextLayout Lay(std::string_view text, TextFormat format = {.size = kEm}) {
    return {Font::Default()->Face(), text, format};
}

// The text with a bar wherever a new line begins.
std::string Wrapped(std::string_view text, float ems) {
    const TextLayout layout = Lay(text, {.size = kEm, .wrapWidth = ems * kEm});
    std::string lines;
    // Needs at least one laid out character, so an empty text must not be passed in.
    float baseline = layout.characters.front().pen.y;
    for (const PlacedCharacter& placed : layout.characters) {
        // The exchange stores the new baseline and returns the previous one; a difference means
        // the line has changed.
        lines += std::exchange(baseline, placed.pen.y) == placed.pen.y ? "" : "|";
        Utf8::Append(lines, placed.character);
    }
    return lines;
}

TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
    const struct {
        std::string_view text;
        float ems;
        std::string_view lines;
    } cases[] = {{"锻造之剑献给巨龙", 3, "锻造之|剑献给|巨龙"},
                 {"锻造剑，献龙。", 3, "锻造|剑，献|龙。"},
                 {"锻造（剑）", 3, "锻造|（剑）"},
                 {"价值120 \u2001", 4.5f, "价值|120 \u2001"},
                 {"strike the anvil", 5, "strike the |anvil"},
                 {"1234567", 2, "123|456|7"},
                 {"剑\n龙", 9, "剑\n|龙"},
                 {"锻<color=#FF0000>造</color>剑", 3, "锻造剑"},
                 {"剑龙", 0, "剑|龙"}};
    for (const auto& [text, ems, lines] : cases) {
        EXPECT_EQ(Wrapped(text, ems), lines);
    }
}

TEST(TextLayout, MeasuresInEmsAndAlignsItsLines) {
    EXPECT_FLOAT_EQ(Lay("剑\u2001").size.x, 2 * kEm);
    // An empty text still has the height of one line, 1.448 * 20 = 28.96.
    EXPECT_NEAR(Lay("").size.y, 1.448f * kEm, 0.01f);
    EXPECT_EQ(Lay("剑\n").lineCount, 2);
    EXPECT_FLOAT_EQ(Lay("剑<size=40>剑</size>").size.y, 2 * Lay("剑").size.y);
    EXPECT_GT(Lay("<b>剑</b>").size.x, kEm);
    // The lines are 60 and 20 wide, so the second starts at (60 - 20) / 2 = 20. Index 4 is its
    // first character, as the line break counts too.
    EXPECT_FLOAT_EQ(Lay("剑剑剑\n剑", {.size = kEm, .alignment = TextAlignment::Center}).PenAt(4).x, kEm);
    // PenAt counts characters of the source, tags included: the two tags fill 0 to 6, 剑 is 7 and 龙
    // is 8.
    EXPECT_FLOAT_EQ(Lay("<b></b>剑龙").PenAt(8).x, kEm);
}

TEST(TextLayout, ReadsNestedTagsAndShowsWhatIsNoTag) {
    const TextLayout nested = Lay("<color=#FF0000>a<color=#00FF0080>b</color>c</color>d");
    // The last two of eight digits are alpha, 0x80 = 128. Each closing tag brings back the colour
    // outside it, and past the outermost there is none.
    EXPECT_EQ(nested.characters[1].color, Color::FromBytes(0, 255, 0, 128));
    EXPECT_EQ(nested.characters[2].color, Color::FromHex(0xFF0000));
    EXPECT_EQ(nested.characters[3].color, std::nullopt);

    for (const std::string_view text : {"1 < 2 > 0", "<color=red?>", "<size=>", "<quad size=9 />", "<b"}) {
        EXPECT_EQ(Lay(text).PlainText(), text);
    }
    EXPECT_EQ(Lay("<b>x</b>", {.richText = false}).PlainText(), "<b>x</b>");
    // Closing tags without an opening one vanish, and a byte that is not UTF-8 becomes the
    // replacement character.
    EXPECT_EQ(Lay("</color></b>\xFF").PlainText(), "\uFFFD");
}

TEST(GlyphAtlas, StartsAgainWhenFullAndGrowsWhenThatIsNotEnough) {
    GlyphAtlas atlas(Font::Default()->Face(), 64);
    const Texture* texture = atlas.GetTexture().get();
    const auto allFit = [&](std::u32string_view characters) {
        // Counts instead of stopping at the first miss, so every glyph is requested. An empty part
        // means that the glyph found no room.
        const auto ask = [&] {
            return std::ranges::count_if(characters, [&](char32_t c) { return atlas.Glyph({c, 28}).part.IsEmpty(); }) ==
                   0;
        };
        ask();
        // Is given the same request, so that the glyphs can be asked for again once the atlas has
        // been cleared or enlarged.
        atlas.RebuildIfFull(ask);
        return ask();
    };
    EXPECT_TRUE(allFit(U"锻造"));
    EXPECT_TRUE(allFit(U"巨龙贡品"));
    // The four glyphs fit in 64 only once the first two are dropped. The eight that follow need
    // more than 64 even when alone.
    EXPECT_EQ(texture->Width(), 64);
    EXPECT_TRUE(allFit(U"铁砧熔炉幽灵商人"));
    EXPECT_EQ(texture->Width(), 128);
    // Growing keeps the same texture object, so pointers to it stay valid.
    EXPECT_EQ(atlas.GetTexture().get(), texture);
}

TEST(Font, OneThatIsNotInstalledIsLoggedAndLeftOut) {
    const Testing::CapturedLog log;
    Guarded("Missing.font", [] { Font::Decode({"Missing", ".font", "No Such Family\n"}); });
    EXPECT_THAT(log.problems, ElementsAre(HasSubstr("No Such Family")));
}

TEST(WorldText, BoundsFollowEveryChangeAtOnceAlsoWhileHidden) {
    const Testing::EngineHarness harness;
    WorldText& text = CreateWorldText("Label");
    text.Owner().SetActive(false);
    EXPECT_EQ(text.Width(), 0);

    text.text = "铁砧";
    text.fontSize = 50;
    text.characterSize = 0.02f;
    // Two ems at font size 50 and character size 0.02 make 2 * 50 * 0.02 / 10 = 0.2. No frame is
    // run before this, so the bounds cannot wait for one.
    EXPECT_NEAR(text.LocalBounds().Max().x, 0.2f, 1e-6f);
    EXPECT_NEAR(text.LocalBounds().Max().y, 0, 1e-6f);

    text.anchor = TextAnchor::MiddleCenter;
    text.ShrinkToWidth(0.1f);
    EXPECT_TRUE(SamePosition(text.LocalBounds().center, {}));
    // Halving the width from 0.2 to 0.1 halves the character size from 0.02.
    EXPECT_FLOAT_EQ(text.characterSize, 0.01f);
}

TEST(WorldText, KeepsItsGlyphsWhenAnotherTextFillsTheAtlas) {
    const Testing::EngineHarness harness;
    const auto& camera = CreateObject("Camera").AddComponent<Camera>();
    WorldText& passing = CreateWorldText("Passing");
    WorldText& steady = CreateWorldText("Steady");
    passing.text = "巨龙的贡品";
    // Fills places in the atlas ahead of 剑, so that a rebuild which drops these glyphs can move
    // it.
    passing.MeshFor(camera);
    steady.text = "剑";
    const Mesh* mesh = steady.MeshFor(camera);
    const Vector2 before = mesh->Data().uvs.front();

    int rebuilds = 0;
    const Subscription counting = steady.FontInUse().AtlasRebuilt.Subscribe([&] { ++rebuilds; });
    // Each round adds an unused character until the atlas is rebuilt; the upper bound ends the
    // loop if that never happens.
    for (char32_t character = 0x7000; rebuilds == 0 && character < 0x8000; ++character) {
        passing.text = Utf8::Encode({&character, 1});
        passing.MeshFor(camera);
    }
    EXPECT_EQ(rebuilds, 1);
    // MeshFor is not called again for steady, so its existing mesh must have been updated by the
    // rebuild itself.
    EXPECT_NE(mesh->Data().uvs.front(), before);
    const Rect part = steady.FontInUse().WorldGlyph(U'剑', FontStyle::Normal).part;
    EXPECT_EQ(mesh->Data().uvs.front(), (Vector2{part.x, part.MaxY()}));
}

}  // namespace
}  // namespace Engine
