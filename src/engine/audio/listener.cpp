/*
 * Keeps the enabled listeners in the order they were enabled, beside one volume and one pause
 * shared by all.
 */
#include "engine/audio/listener.h"

#include <vector>

#include "engine/core/math/maths.h"

namespace Engine {
namespace {

std::vector<AudioListener*> listening;
float volume = 1;
bool paused = false;

}  // namespace

AudioListener* AudioListener::Current() {
    return listening.empty() ? nullptr : listening.back();
}

float AudioListener::Volume() {
    return volume;
}

void AudioListener::SetVolume(float value) {
    // NaN counts as silence, and 1.5 is kept as 1.
    volume = std::isnan(value) ? 0 : Clamp01(value);
}

bool AudioListener::Paused() {
    return paused;
}

void AudioListener::SetPaused(bool value) {
    paused = value;
}

void AudioListener::OnEnable() {
    listening.push_back(this);
}

void AudioListener::OnDisable() {
    // Erasing by value lets listeners be disabled in any order.
    std::erase(listening, this);
}

}  // namespace Engine
