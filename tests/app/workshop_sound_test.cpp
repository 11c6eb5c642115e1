/*
 * Records what the workshop plays and measures it: the fire has to be louder on its own side, and
 * a footstep may not lie too far below the fire. A call to Take hands over what has been recorded
 * so far, so one made just before a measurement throws the earlier sound away.
 */
#include <gmock/gmock.h>

#include "engine/audio/recorder.h"
#include "engine/render/camera.h"
#include "harness/player.h"
#include "model/settings/user_settings.h"
#include "sound/audio.h"
#include "support/samples.h"

namespace Quorvane {
namespace {

using namespace Testing;

TEST(WorkshopSound, TheFireIsHeardFromItsSideOfTheRoom) {
    GameHarness game({.scene = "workshop"});
    const OrnakRodedAudio* director = FindComponent<OrnakRodedAudio>();
    ASSERT_NE(director, nullptr);
    EXPECT_TRUE(director->player && director->heatingClip && director->fireplaceLoop);

    AudioRecorder recorder;
    game.Run(1);
    const std::vector<float> heard = recorder.Take();
    const Transform& player = director->player->GetTransform();
    // The projection on the player's right is positive when the furnace lies to the right, and
    // then channel 1 has to be the louder.
    const bool onTheRight = Dot(director->furnace->Position() - player.Position(), player.Right()) > 0;
    EXPECT_GT(Level(heard), 0.003);
    EXPECT_EQ(Level(Side(heard, 1)) > Level(Side(heard, 0)), onTheRight);
    EXPECT_THAT(game.Problems(), testing::IsEmpty());
}

// These settings are shared, so a test that calls this has to reset them at its end.
void SetVolumes(float effects, float furnace) {
    RodedUserSettings::Data().effects = effects;
    RodedUserSettings::Data().furnace = furnace;
    RodedUserSettings::Apply();
}

// The steps are the quietest sound of all. Heard by the smith at the anvil, the fire must not bury them.
TEST(WorkshopSound, TheStepsAreHeardOverTheFireAtTheAnvil) {
    constexpr double kMostBelowFire = 12;
    GameHarness game({.scene = "workshop"});
    Player player(game);
    player.StartGame();
    AudioRecorder recorder;
    // With the furnace at 0, a sample other than zero in the walk can be taken for a step; the
    // three seconds let the fire die away first.
    SetVolumes(1, 0);
    game.Run(3);
    recorder.Take();
    player.WalkTo(player.Room().view->GetTransform().Position() + Vector3{0.8f, 0, 0});
    const std::vector<float> walked = recorder.Take();
    const auto first = std::ranges::find_if(walked, [](float sample) { return sample != 0; });
    // The step runs from the first sounding sample to the next one that is exactly zero, measured
    // in windows of a hundredth of a second over all channels.
    const double step = SoundingLevel({first, std::find(first, walked.end(), 0.0f)}, kMixRate / 100 * kMixChannels);

    player.BringToAnvil();
    SetVolumes(0, 1);
    game.Run(3);
    recorder.Take();
    // One full length of the loop, so that the level does not depend on where in it the recording
    // begins.
    game.Run(FindComponent<OrnakRodedAudio>()->fireplaceLoop->Seconds());
    const double fire = Level(recorder.Take());
    EXPECT_GT(step, 0);
    EXPECT_LE(Decibels(fire) - Decibels(step), kMostBelowFire);
    RodedUserSettings::Reset();
}

}  // namespace
}  // namespace Quorvane
