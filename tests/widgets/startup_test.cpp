/*
 * Checks the loading screen, the translation of texts placed in the scene and the fitting of their
 * widths. The fixture is itself the localized room: it records the font it is given and counts the
 * refreshes, so the tests can see what the localization calls. The loading tests start a routine
 * and then step the harness, as captions, work and preparation are spread over frames.
 */
#include <gtest/gtest.h>

#include "engine/core/scope_exit.h"
#include "engine/core/time.h"
#include "engine/effects/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/graphics_context.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/world_text.h"
#include "harness/gui_probe.h"
#include "localization/localization.h"
#include "widgets/startup_loading.h"
#include "widgets/text/fonts.h"
#include "widgets/text/language_fonts.h"
#include "widgets/text/scene_localization.h"
#include "widgets/widgets.h"

namespace Quorvane {
namespace {

using Testing::FindText;

class StartupTest : public testing::Test, public LocalizedRoom {
protected:
    ~StartupTest() override {
        ResetWidgets();
        RodedLocalization::Reset();
    }

    void UseLanguageFont(const std::shared_ptr<Font>& font, const RodedLanguageFonts&) override {
        interfaceFont = font;
    }
    // Only an object named Tile counts as a board outcome, which lets a test choose the treatment
    // by name.
    bool IsBoardOutcome(const WorldText& text) const override { return text.Name() == "Tile"; }
    void RefreshLocalizedTexts() override { ++refreshes; }

    WorldText& AddText(std::string name, std::string contents, float width) {
        WorldText& text = CreateWorldText(std::move(name), &room.GetTransform());
        text.text = std::move(contents);
        // Width grows in proportion to the character size, so this ratio gives the text the
        // requested width. The contents must be set first and must not be empty of width.
        text.characterSize *= width / text.Width();
        return text;
    }

    Testing::EngineHarness harness;
    // Declared after the harness, since objects can only be created once the engine is running.
    SceneObject& room = CreateObject("Room");
    std::shared_ptr<Font> interfaceFont;
    int refreshes = 0;
};

TEST_F(StartupTest, ACaptionShowsBeforeItsWorkAndAFailureStaysOnScreen) {
    bool gateShut = true;
    auto& loading = room.AddComponent<RodedStartupLoading>();
    loading.Initialize(2, [&] { return gateShut; });
    harness.Step();
    // While the gate is shut, nothing may be drawn, not even an empty frame with a count.
    EXPECT_TRUE(Gui::DrawnTexts().empty());
    gateShut = false;

    // Takes the screen as a parameter and captures nothing, so the coroutine does not depend on
    // the lambda object staying alive.
    const auto run = [](RodedStartupLoading& screen) -> Routine {
        co_await screen.Step("开门", [] {});
        // The message of the exception records whether the caption was on the screen when the work
        // ran; the log is checked for it at the end.
        co_await screen.Step("生火", [] { throw std::runtime_error(FindText("生火") ? "captioned" : "bare"); });
        screen.Complete();
    };
    loading.StartRoutine(run(loading));
    harness.Step(2);
    EXPECT_TRUE(FindText("1 / 2"));
    harness.Step(10);
    EXPECT_TRUE(FindText("准备失败，请重新启动游戏") && FindText("请重启后重试"));
    // The failed step must keep the routine from reaching Complete, or the message would disappear
    // with the screen.
    EXPECT_FALSE(loading.Finished());
    EXPECT_TRUE(harness.Problems().at(0).ends_with("captioned"));
}

TEST_F(StartupTest, WarmingUpCountsFiveUnitsAndStirsOnlyTheNamedSystems) {
    auto& fever = CreateParticles("Fever / sparks", {}, nullptr, &room.GetTransform());
    // Shares its first letters with the other system but lacks the separator, so matching a loose
    // prefix would wrongly start it.
    auto& other = CreateParticles("Feverish", {}, nullptr, &room.GetTransform());
    fever.Stop();
    other.Stop();
    auto& loading = room.AddComponent<RodedStartupLoading>();
    // The total must match the five units that the warm-up counts, or 5 / 5 would never appear.
    loading.Initialize(5);
    loading.StartRoutine(loading.WarmCommonResources());
    ASSERT_TRUE(harness.RunUntil([] { return FindText("5 / 5").has_value(); }, 1));
    EXPECT_TRUE(fever.IsPlaying());
    EXPECT_FALSE(other.IsPlaying());
    EXPECT_EQ(harness.Problems(), std::vector<std::string>{});

    loading.Complete();
    harness.Step();
    EXPECT_TRUE(Gui::DrawnTexts().empty());
}

// The screen covers the workshop, so that no camera draws behind it, while the driver compiles what it is asked to
// prepare, a piece a frame; the step that asked waits for it.
TEST_F(StartupTest, AStepEndsOnceWhatItAskedToPrepareIsDrawn) {
    CreateObject("Eye").AddComponent<Camera>();
    SceneObject& prepared = CreateObject("Prepared");
    for (int piece = 0; piece < 3; ++piece) {
        CreatePrimitive(Primitive::Cube, &prepared.GetTransform()).SetMaterial(Material::Lit(kWhite));
    }
    GraphicsContext& graphics = harness.Graphics();
    double wall = 0;
    // The clock moves on a second at each reading, so to anything that watches it the work seems
    // slow and cannot be squeezed into one frame.
    const auto realClock = Time::SetWallClock([&] { return wall += 1; });
    // Declared after wall, so it runs before wall goes away and the replaced clock never refers to
    // a dead variable.
    const ScopeExit restore([&] { Time::SetWallClock(realClock); });

    auto& loading = room.AddComponent<RodedStartupLoading>();
    loading.Initialize(1);
    loading.StartRoutine(loading.Step("生火", [&] { Graphics::Prepare(&prepared); }));
    int frames = 0;
    // The limit of 20 frames ends the loop if the step never finishes; the checks after it then
    // report the failure.
    for (; !FindText("1 / 1") && frames < 20; ++frames) {
        harness.Step();
        EXPECT_TRUE(Graphics::SceneCovered());
        graphics.Capture();
    }
    EXPECT_FALSE(Graphics::Preparing());
    EXPECT_GE(frames, 5) << "A frame for the caption, one for the passes and one for each piece.";

    int pictures = 0;
    const Subscription counting = Graphics::BeforeCamera().Subscribe([&](const Camera&) { ++pictures; });
    harness.Step();
    graphics.Capture();
    // Preparation is over, but the screen still covers the scene. The camera draws again only
    // after Complete.
    EXPECT_EQ(pictures, 0);
    loading.Complete();
    harness.Step();
    graphics.Capture();
    EXPECT_EQ(pictures, 1);
}

TEST_F(StartupTest, KoreanLabelsTurnChineseWithinTheirRoom) {
    WorldText& tile = AddText("Tile", "파괴", 0.2f);
    WorldText& shop = AddText("Sign", "유물 상점", 0.5f);
    WorldText& other = AddText("Other", "파괴 방어", 0.3f);
    // A hidden text has to be translated too, as it may be shown later without another pass.
    shop.Owner().SetActive(false);
    const float shopSize = shop.characterSize;
    const std::shared_ptr<Material> authored = tile.GetMaterial();
    room.AddComponent<RodedSceneLocalization>().Initialize(*this);
    harness.Step();

    EXPECT_EQ(tile.text, "崩坏");
    // A board outcome is fitted to 0.205, while the shop sign below keeps its character size.
    EXPECT_NEAR(tile.Width(), 0.205f, 1e-5f);
    EXPECT_EQ(shop.text, "遗物商店");
    EXPECT_EQ(shop.characterSize, shopSize);
    // The text contains a known word but is not itself a known label, so it keeps its words and
    // takes only the new font.
    EXPECT_EQ(other.text, "파괴 방어");
    EXPECT_EQ(other.font, RodedLocalization::CurrentFont());
    EXPECT_EQ(interfaceFont, other.font);

    const std::shared_ptr<Material> copy = tile.GetMaterial();
    EXPECT_NE(copy, authored);
    // The tile is gone before the language changes, so the pass must cope with a text that no
    // longer exists. The sign must still hold the same shared material afterwards.
    Destroy(&tile.Owner());
    harness.Step();
    RodedLocalization::Changed().Raise();
    EXPECT_EQ(shop.GetMaterial(), copy);
    // One refresh belongs to the first localization and one to the change raised above.
    EXPECT_EQ(refreshes, 2);
}

TEST_F(StartupTest, FittingAlwaysStartsFromTheFirstCapture) {
    WorldText& text = AddText("Sign", "铁砧", 0.2f);
    const float authored = text.characterSize;
    RodedAuthoredTextLayout layout;
    layout.Capture(&text);
    text.text = "铁砧铁砧";
    layout.FitWidth(&text, 0.1f, 1);
    // The doubled text would be 0.4 wide at its first size; half the size brings it back to the
    // captured 0.2.
    EXPECT_FLOAT_EQ(text.characterSize, authored / 2);

    // A second capture, taken while the text is shrunk, must not replace the first. The short text
    // below therefore returns to the full authored size, not to half of it.
    layout.Capture(&text);
    text.text = "剑";
    text.GetTransform().SetLocalPosition(kUp);
    layout.FitWidth(&text, 0.1f, 1);
    EXPECT_EQ(text.characterSize, authored);
    layout.Restore(&text, false);
    EXPECT_EQ(text.GetTransform().LocalPosition(), Vector3{});
}

}  // namespace
}  // namespace Quorvane
