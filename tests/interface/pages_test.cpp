#include <gmock/gmock.h>

#include "engine/core/strings/regex.h"
#include "engine/gui/drawn_text.h"
#include "harness/page_tour.h"

namespace Testing {
namespace {

using namespace Engine;

// Lines are taller than their characters, so two may touch a little, and one may stand a little proud of its frame.
Rect Ink(const DrawnText& drawn) {
    return drawn.rect.Inset(1, 0.25f * drawn.size);
}

void ExpectCleanTexts(const std::string& page) {
    static const Regex kLeftOver(R"([{}]|</?[a-z]+[=>]|\b[a-z][a-z0-9]+\.[a-zA-Z0-9_]+)");
    const std::vector<DrawnText> texts = Gui::DrawnTexts();
    EXPECT_FALSE(texts.empty()) << page;
    for (const DrawnText& drawn : texts) {
        SCOPED_TRACE(page + ": " + drawn.text);
        EXPECT_FALSE(kLeftOver.IsMatch(drawn.text));
        EXPECT_EQ(drawn.missing, U"");
        EXPECT_TRUE(drawn.frame.Contains(Ink(drawn).Position()) && Ink(drawn).MaxY() <= drawn.frame.MaxY() &&
                    Ink(drawn).MaxX() <= drawn.frame.MaxX());
        for (const DrawnText& other : texts) {
            // A text may lie on its own shadow.
            EXPECT_FALSE(other.depth == drawn.depth && other.text != drawn.text && Ink(other).Overlaps(Ink(drawn)))
                << other.text;
        }
    }
}

TEST(Pages, ShowNoRawKeyTagMissingGlyphOrCutOrOverlappingText) {
    const std::pair<Platform, Resolution> screens[] = {
        {Platform::Desktop, {1280, 720}}, {Platform::Desktop, {1920, 1080}}, {Platform::Phone, {2400, 1080}}};
    for (const auto& [platform, screen] : screens) {
        SCOPED_TRACE(screen.width);
        GameHarness harness({.scene = "workshop", .platform = platform, .screen = screen});
        TourPages(harness, ExpectCleanTexts);
        EXPECT_THAT(harness.Problems(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace Testing
