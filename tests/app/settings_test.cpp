/*
 * Checks when stored user settings reach the engine: volumes and window size across a restart, the
 * frame rate as the menu and focus change, and the quality level chosen for a phone. Each test
 * builds its own harness. Two of them then add the settings component by hand, since it is that
 * component which puts the stored values into force.
 */
#include <gmock/gmock.h>

#include "engine/audio/listener.h"
#include "engine/render/graphics.h"
#include "harness/game_harness.h"
#include "look/mobile_quality.h"
#include "look/settings_runtime.h"
#include "sound/audio_gain.h"
#include "widgets/text/fonts.h"
#include "workshop/play_gates.h"

namespace Quorvane {
namespace {

void StartSettingsRuntime(Testing::GameHarness& game) {
    CreateObject("Settings").AddComponent<RodedSettingsRuntime>();
    game.Step();
}

TEST(Settings, TakeEffectAgainAtTheNextLaunch) {
    Testing::GameHarness game;
    RodedUserSettings::Data() = {.master = 0.5f, .effects = 0.25f, .width = 800, .height = 600, .frameRate = 120};
    ASSERT_TRUE(RodedUserSettings::Save());
    game.Restart();
    // The restart alone leaves the gain at 1; the saved 0.25 counts only once the runtime
    // component is there.
    EXPECT_EQ(RodedUserSettings::EffectsGain(), 1);

    // The inactive object shows that the gain component is also given to sources that are not
    // playing in the scene.
    SceneObject& hidden = CreateObject("Hidden");
    hidden.SetActive(false);
    hidden.AddComponent<AudioSource>();
    StartSettingsRuntime(game);
    EXPECT_EQ(AudioListener::Volume(), 0.5f);
    EXPECT_EQ(RodedUserSettings::EffectsGain(), 0.25f);
    EXPECT_TRUE(hidden.GetComponent<RodedAudioGain>());
    // The saved 800 by 600 waits for displayChosen, so the window keeps its 1280 here.
    EXPECT_EQ(Screen::Width(), 1280);

    RodedUserSettings::Data().displayChosen = true;
    RodedUserSettings::ApplyDisplay();
    game.Step();
    EXPECT_EQ(Screen::Width(), 800);
    EXPECT_TRUE(RodedGameIdentity::BrandFont());
    EXPECT_THAT(game.Problems(), testing::IsEmpty());
}

TEST(Settings, TheFrameRateDropsWhileThereIsNothingToWatch) {
    Testing::GameHarness game;
    RodedUserSettings::Data().frameRate = 120;
    PlayGates::SetMenuOpen(true);
    game.Step();
    EXPECT_EQ(Screen::TargetFrameRate(), 30);
    PlayGates::SetMenuOpen(false);
    game.SetFocused(false);
    EXPECT_EQ(Screen::TargetFrameRate(), 15);
    game.SetFocused(true);
    EXPECT_EQ(Screen::TargetFrameRate(), 120);
}

TEST(Settings, OnlyAWeakPhoneStartsInTheEconomyLevel) {
    Testing::GameHarness game({.platform = Platform::Phone, .memoryMegabytes = 4096});
    StartSettingsRuntime(game);
    EXPECT_EQ(Graphics::Quality().name, "Mobile Economy");
    EXPECT_EQ(Screen::TargetFrameRate(), 30);

    // With 6144 megabytes the chip's name alone leads to level 1. A memory of 0 does not count as
    // little, and when the first argument is false even 2048 megabytes gives 0.
    EXPECT_EQ(RodedMobileQuality::CreateDefaults(true, 6144, "Adreno (TM) 610").mobileQuality, 1);
    EXPECT_EQ(RodedMobileQuality::CreateDefaults(true, 0, "Mali").mobileQuality, 0);
    EXPECT_EQ(RodedMobileQuality::CreateDefaults(false, 2048, "").mobileQuality, 0);
}

}  // namespace
}  // namespace Quorvane
