/*
 * Listens to the dragon's voice through the recorder, and looks at one phrase directly as samples.
 * The fixture sets up one voice in a running engine, and Say gives a line on its own. Echo
 * outlasts a line, so tests that compare lines must empty it between them.
 */
#include "sound/dragon_murmur.h"

#include <gmock/gmock.h>

#include "engine/audio/recorder.h"
#include "engine/core/io/resources.h"
#include "harness/engine_harness.h"
#include "sound/murmur_phrase.h"
#include "support/samples.h"

namespace Quorvane {
namespace {

using namespace Testing;
using Mood = RodedDragonMurmur::Mood;

class DragonMurmurTest : public testing::Test {
protected:
    DragonMurmurTest() { voice.Initialize(CreateObject("Dragon").GetTransform()); }

    std::vector<float> Hear(double seconds) {
        harness.Run(seconds);
        return recorder.Take();
    }

    // The line by itself, with the cavern emptied afterwards.
    std::vector<float> Say(std::string_view text, Mood mood = Mood::Low) {
        voice.Speak(text, 0.8f, mood);
        // One second covers the line of 0.8 s and the start of its echo. The hard stop and the
        // tenth of a second thrown away after it keep this line out of the next recording.
        std::vector<float> heard = Hear(1);
        voice.Stop(true);
        Hear(0.1);
        return heard;
    }

    EngineHarness harness;
    AudioRecorder recorder;
    RodedDragonMurmur& voice = CreateObject("Murmur").AddComponent<RodedDragonMurmur>();
};

TEST_F(DragonMurmurTest, SpeaksALineTheSameWayEveryTime) {
    const std::vector<float> first = Say("把剑交出来");
    // Without this, two silent recordings would pass as the same line.
    EXPECT_GT(Peak(first), 0.1f);
    EXPECT_TRUE(Say("把剑交出来") == first);
    EXPECT_FALSE(Say("把剑交出去") == first);
    EXPECT_GT(Level(Say("把剑交出来", Mood::Roar)), 1.5 * Level(first));
}

TEST_F(DragonMurmurTest, DotsAndBlanksAreSilentButStillEndTheLastLine) {
    for (const std::string_view text : {"", "……", " ...\n", "\t　"}) {
        EXPECT_EQ(Peak(Say(text)), 0) << text;
    }
    EXPECT_GT(Peak(Say("。")), 0.1f);

    voice.Speak("Tribute", 5, Mood::Threat);
    // This line makes no sound of its own, yet it ends the one before, which had 5 s to run.
    voice.Speak("……", 5, Mood::Low);
    EXPECT_FALSE(voice.Owner().GetComponent<AudioSource>()->IsPlaying());
}

TEST_F(DragonMurmurTest, OnlyAHardStopCutsTheEchoAndTheNextLineHasItAgain) {
    // The hard stop comes first, so the second round also shows that the echo works again after
    // it.
    for (const bool hard : {true, false}) {
        voice.Speak("Tribute", 2, Mood::Low);
        Hear(0.5);
        voice.Stop(hard);
        Hear(0.1);
        EXPECT_EQ(Peak(Hear(0.2)) > 0.003f, !hard);
    }
}

TEST_F(DragonMurmurTest, OnlyARoarAddsTheGrowl) {
    const AudioSource& roar = *FindObject("Opening / dragon roar")->GetComponent<AudioSource>();
    const auto growl = std::make_shared<AudioClip>("Growl", SineWave(80, 1, kMixRate, 0.5), kMixRate);
    voice.Speak("Now!", 1, Mood::Roar, growl);
    EXPECT_TRUE(roar.IsPlaying());
    // The growl is handed over here too: the mood decides, and the new line also stops the growl
    // that is playing.
    voice.Speak("Now!", 1, Mood::Threat, growl);
    EXPECT_FALSE(roar.IsPlaying());
}

// The roar is the loudest line, and it is heard here as close as can be, with the growl that the dragon gives it.
TEST_F(DragonMurmurTest, ARoarWithItsGrowlLeavesTheLimiterAlone) {
    const auto growl = Resources::Load<AudioClip>("Zerur/Audio/DragonGrowl");
    ASSERT_NE(growl, nullptr);
    for (const std::string_view text : {"Rrraaagh!", "每天给我足额的剑。", "Heat, forge, pay tribute."}) {
        voice.Speak(text, 1.15f, Mood::Roar, growl);
        // Seven seconds reach well past the line of 1.15 s, so its growl and echo are measured as
        // well.
        EXPECT_LT(Peak(Hear(7)), 0.97f) << text;
    }
    EXPECT_EQ(recorder.GetMixer().LimitedSamples(), 0u);
}

TEST(MurmurPhrase, ABlankIsAPauseAtItsPlaceAmongTheCharacters) {
    const auto phrase = MakeMurmurPhrase("一二三 四五六七八九", 5, Mood::Dry);
    // Five seconds at 22050 frames each. The text has ten characters with the blank, so each gets
    // 11025 frames, and the blank is tenth(3).
    ASSERT_EQ(phrase->Frames(), 110250);
    EXPECT_EQ(phrase->Name(), "Dragon murmur / Dry");
    // Leaves out five frames at either end of the tenth, to stay clear of its neighbours.
    const auto tenth = [&](std::size_t index) { return Level(phrase->Samples().subspan(index * 11025 + 5, 11015)); };
    EXPECT_NEAR(tenth(3) / tenth(2), 0.15, 0.04);
    EXPECT_NEAR(tenth(4) / tenth(2), 1, 0.25);
}

}  // namespace
}  // namespace Quorvane
