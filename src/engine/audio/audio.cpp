/*
 * Moves the followed playbacks on once a frame and drops those that have fallen silent, then
 * writes a plan for the mixer from the rest. The list shares ownership, so a playback lives on
 * here after its source lets go. BeginFrame comes before EndFrame, so the plan is made from
 * playbacks already advanced.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <vector>

#include "engine/audio/listener.h"
#include "engine/audio/output.h"
#include "engine/audio/playback.h"

namespace Engine {
namespace {

std::vector<std::shared_ptr<Playback>> playbacks;

// An insertion sort keeps equals in the order they began, allocates nothing, and mostly finds nothing to do.
void SortByPriority() {
    for (auto next = playbacks.begin(); next != playbacks.end(); ++next) {
        // Lower numbers come first: with priorities 1, 3, 2 the 2 is rotated in before the 3.
        const auto place =
            std::ranges::upper_bound(playbacks.begin(), next, (*next)->Priority(), {}, &Playback::Priority);
        std::rotate(place, next, next + 1);
    }
}

}  // namespace

void Audio::Follow(const std::shared_ptr<Playback>& playback) {
    // A second entry would be advanced twice in a frame.
    if (std::ranges::count(playbacks, playback) == 0) {
        playbacks.push_back(playback);
    }
}

void Audio::BeginFrame(double realSeconds) {
    AudioOutput* output = AudioOutput::Current();
    if (output) {
        output->Advance(realSeconds);
    }
    for (const auto& playback : playbacks) {
        playback->Advance(realSeconds, output && output->Running());
    }
    std::erase_if(playbacks, [](const auto& playback) { return playback->Silent(); });
}

void Audio::EndFrame() {
    AudioOutput* output = AudioOutput::Current();
    if (!output || !output->Running()) {
        return;
    }
    SortByPriority();
    MixPlan& plan = output->GetMixer().Draft();
    plan.volume = AudioListener::Volume();
    int freeVoices = kMostVoices;
    // The sorted order gives the front of the list the first call on voices.
    for (const auto& playback : playbacks) {
        playback->AddTo(plan, freeVoices);
    }
    output->GetMixer().Publish();
}

void Audio::Reset() {
    playbacks.clear();
    AudioListener::SetVolume(1);
    AudioListener::SetPaused(false);
    // With a running output, this publishes a plan to which no playback has added.
    EndFrame();
}

}  // namespace Engine
