#include <gmock/gmock.h>

#include "engine/audio/recorder.h"
#include "harness/game_harness.h"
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
    const bool onTheRight = Dot(director->furnace->Position() - player.Position(), player.Right()) > 0;
    EXPECT_GT(Level(heard), 0.003);
    EXPECT_EQ(Level(Side(heard, 1)) > Level(Side(heard, 0)), onTheRight);
    EXPECT_THAT(game.Problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace Quorvane
