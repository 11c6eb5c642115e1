/*
 * Checks the game's sounds as plain samples, without playing them. Synthesised clips are made
 * directly and held to exact lengths and ranges of loudness; recordings are loaded by name, which
 * is done with an EngineHarness alive. Both must begin and end near silence, so that they do not
 * click. The fire, which loops, is instead tested for a smooth seam and for how long it takes to
 * repeat, by a measure that is itself tried on a loop with a known period.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "engine/audio/mix/format.h"
#include "engine/core/io/resources.h"
#include "harness/engine_harness.h"
#include "sound/audio.h"
#include "sound/cues.h"
#include "sound/electrical_failure_audio.h"
#include "support/samples.h"

namespace Quorvane {
namespace {

using namespace Testing;

// Every recording that the game names, besides the cues and the fire.
constexpr std::array kRecordings{"SwordLift2",
                                 "SwordDrop",
                                 "SwordDrop2",
                                 "SwordDrop3",
                                 "SwordDrop4",
                                 "SwordDrop5",
                                 "SwordBreak",
                                 "ProtectionCatch",
                                 "RelicTick",
                                 "RelicProc/RelicStamp1",
                                 "RelicProc/RelicStamp2",
                                 "RelicProc/RelicStamp3",
                                 "FeverOverdrive",
                                 "Discovery/StarterGift",
                                 "Discovery/RelicReveal",
                                 "Discovery/CodexStamp",
                                 "Discovery/BonusReceipt",
                                 "WallSlam",
                                 "DragonApproach",
                                 "DragonSnatchRecorded",
                                 "DragonGrowl",
                                 "DragonSlam",
                                 "MerchantArrival",
                                 "GateContact",
                                 "GateYield",
                                 "FurnaceHeat"};

// A null result means that the recording was not found, so callers check it before reading
// samples.
std::shared_ptr<AudioClip> Recording(std::string_view name) {
    return Resources::Load<AudioClip>("Zerur/Audio/" + std::string(name));
}

TEST(SynthesisedClips, HaveTheirLengthsAndLevels) {
    struct Case {
        std::shared_ptr<AudioClip> clip;
        int frames;
        int channels;
        float leastPeak;
        float mostPeak;
    };
    // The frame counts fix length and rate together: 0.12 seconds of step noise at 22050 frames a
    // second make 2646. Where both peak limits are the same, the clip has to reach exactly that
    // level.
    for (const Case& test : std::vector<Case>{
             {OrnakRodedAudio::MakeImpact(0), 52920, 2, 0.86f, 0.86f},
             {OrnakRodedAudio::MakeImpact(5), 52920, 2, 0.86f, 0.86f},
             {OrnakRodedAudio::Tone(), 22050, 1, 0.4f, 0.61f},
             {OrnakRodedAudio::Noise("Step", 0.12f, 32, 0.3f), 2646, 1, 0.03f, 0.3f},
             {OrnakRodedAudio::ShopArrival(), 34398, 1, 0.72f, 0.72f},
             {OrnakRodedAudio::GreatSuccessPhrase(), 25357, 1, 0.3f, 0.7f},
             {RodedElectricalFailureAudio::Arc(0), 7056, 1, 0.2f, 0.68f},
             {RodedElectricalFailureAudio::Arc(1), 9923, 1, 0.2f, 0.68f},
             {RodedElectricalFailureAudio::Arc(2), 12789, 1, 0.2f, 0.68f},
             {RodedElectricalFailureAudio::PowerCut(), 12789, 1, 0.3f, 0.8f},
         }) {
        SCOPED_TRACE(test.clip->Name());
        EXPECT_EQ(test.clip->Frames(), test.frames);
        EXPECT_EQ(test.clip->Channels(), test.channels);
        EXPECT_GE(Peak(test.clip->Samples()), test.leastPeak);
        EXPECT_LE(Peak(test.clip->Samples()), test.mostPeak);
        EXPECT_NEAR(test.clip->Samples().front(), 0, 1e-3f);
        EXPECT_NEAR(test.clip->Samples().back(), 0, 2e-3f);
    }
}

TEST(SynthesisedClips, AnImpactDependsOnlyOnItsVariant) {
    const auto impact = OrnakRodedAudio::MakeImpact(2);
    // Two separate calls must agree sample for sample, so no shared random state may enter into an
    // impact.
    EXPECT_TRUE(std::ranges::equal(impact->Samples(), OrnakRodedAudio::MakeImpact(2)->Samples()));
    EXPECT_FALSE(std::ranges::equal(impact->Samples(), OrnakRodedAudio::MakeImpact(3)->Samples()));
}

TEST(Recordings, AllLoadAndNeitherClipNorClick) {
    const EngineHarness harness;
    std::vector<std::string_view> names(kRecordings.begin(), kRecordings.end());
    // The cues' names are added from their own table, so a new cue is tested without any change
    // here.
    std::ranges::transform(kCues, std::back_inserter(names), &CueSettings::name);
    for (const std::string_view name : names) {
        SCOPED_TRACE(name);
        const auto clip = Recording(name);
        // A missing recording ends the test at once, so the names after it go unchecked in that
        // run.
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(Peak(clip->Samples()), 0.25f);
        EXPECT_LT(Peak(clip->Samples()), 0.95f);
        EXPECT_LT(Peak(clip->Samples().first(8)), 0.003f);
        EXPECT_LT(Peak(clip->Samples().last(8)), 0.003f);
    }
}

TEST(Recordings, TheFireLoopsWithoutASeam) {
    const EngineHarness harness;
    const auto fire = Recording("FireLoop");
    ASSERT_NE(fire, nullptr);
    const std::span<const float> samples = fire->Samples();
    // When the loop starts over, the jump from the last sample to the first must be smaller than
    // the largest step already found among the last 200.
    EXPECT_LT(std::abs(samples.front() - samples.back()), LargestStep(samples.last(200)));
    // The two ends must also be about equally loud: the ratio of their levels may lie between 0.5
    // and 1.5.
    EXPECT_NEAR(Level(samples.first(kMixRate / 10)) / Level(samples.last(kMixRate / 10)), 1, 0.5);
}

// How long the loop, played round and round, takes to come back to what it was: the first lag at which the course of
// its loudness matches itself closely, or else its whole length.
double RepeatSeconds(const AudioClip& loop) {
    constexpr int kStepsPerSecond = 100;
    constexpr double kShortestLag = 0.5;
    constexpr double kLikeness = 0.5;
    // A hundredth of a second, counted over all channels, since the samples of the channels lie
    // side by side.
    const std::size_t step = static_cast<std::size_t>(loop.Rate() / kStepsPerSecond * loop.Channels());
    std::vector<double> course;
    for (std::size_t start = 0; start + step <= loop.Samples().size(); start += step) {
        course.push_back(Level(loop.Samples().subspan(start, step)));
    }
    const double mean = std::accumulate(course.begin(), course.end(), 0.0) / static_cast<double>(course.size());
    // Without the mean taken away, the steady part of the loudness would make every lag look like
    // a match.
    std::ranges::for_each(course, [&](double& level) { level -= mean; });
    const auto likeness = [&](std::size_t lag) {
        double sum = 0;
        for (std::size_t i = 0; i < course.size(); ++i) {
            // The index wraps round, as the loop does in play, so every lag is compared over the
            // whole course.
            sum += course[i] * course[(i + lag) % course.size()];
        }
        return sum;
    };
    // At lag 0 the course is matched with itself, which gives the largest possible sum; the others
    // are judged against it.
    const double itself = likeness(0);
    // Lags under half a second are passed over, because loudness changes slowly and neighbouring
    // steps resemble each other anyway. The first lag with more than half the likeness of lag 0
    // wins: lag 1200 would give 12 seconds.
    for (auto lag = static_cast<std::size_t>(kShortestLag * kStepsPerSecond); lag < course.size(); ++lag) {
        if (likeness(lag) > kLikeness * itself) {
            return static_cast<double>(lag) / kStepsPerSecond;
        }
    }
    // No lag matched, so the loop repeats only when it ends.
    return loop.Seconds();
}

TEST(Recordings, TheFireComesRoundTooSeldomToBeHeardRepeating) {
    const EngineHarness harness;
    const auto fire = Recording("FireLoop");
    EXPECT_GE(RepeatSeconds(*fire), 40);

    // Twelve seconds of it, laid four times end to end, come round every twelve seconds.
    const std::span<const float> part = fire->Samples().first(std::size_t{12} * static_cast<std::size_t>(fire->Rate()));
    // This tries the measure itself. The four copies last 48 seconds, so a measure that missed the
    // repeat would return 48 instead of 12, and the result of 40 or more above would prove
    // nothing.
    std::vector<float> laid;
    for (int time = 0; time < 4; ++time) {
        laid.insert(laid.end(), part.begin(), part.end());
    }
    EXPECT_NEAR(RepeatSeconds(AudioClip("Laid", laid, fire->Rate())), 12, 0.01);
}

TEST(Recordings, ThoseThatTimeThePlayHaveTheirLengths) {
    const EngineHarness harness;
    EXPECT_NEAR(Recording("SwordFeed")->Seconds(), 0.95f, 0.01f);
    EXPECT_NEAR(Recording("DragonApproach")->Seconds(), 1.45f, 0.01f);
    EXPECT_NEAR(Recording("FeverOverdrive")->Seconds(), 3.8f, 0.01f);
    // This one has only an upper limit; a shorter recording would do as well.
    EXPECT_LE(Recording("WallSlam")->Seconds(), 2.17f);
}

}  // namespace
}  // namespace Quorvane
