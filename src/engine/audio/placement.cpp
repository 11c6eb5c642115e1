#include "engine/audio/placement.h"

#include "engine/audio/listener.h"
#include "engine/audio/source.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

// The far ear always hears something.
constexpr float kWidestPan = 0.85f;

// A sound that passes closer than this moves through the middle instead of jumping from ear to ear.
constexpr float kHeadRoom = 0.3f;

// The power stays the same wherever the sound is, and in the middle both gains are 1.
StereoGain Panned(float pan) {
    pan = Clamp(pan, -1, 1);
    return {std::sqrt(1 - pan), std::sqrt(1 + pan)};
}

float Attenuation(const AudioSource& source, float distance) {
    const float nearest = std::max(source.minDistance, kShortestDirection);
    const float farthest = std::max(source.maxDistance, nearest);
    switch (source.rollOff) {
        case RollOff::Linear:
            return 1 - InverseLerp(nearest, farthest, distance);
        case RollOff::Custom:
            return Clamp01(source.rollOffCurve.Evaluate(distance / farthest));
        default:
            return nearest / Clamp(distance, nearest, farthest);
    }
}

StereoGain InSpace(const AudioSource& source, const Transform& ears) {
    const Vector3 offset = source.GetTransform().Position() - ears.Position();
    const float distance = offset.Length();
    const float side = Dot(offset, ears.Right()) / std::max(distance, kHeadRoom);
    return Panned(side * kWidestPan) * Attenuation(source, distance);
}

}  // namespace

StereoGain GainAtListener(const AudioSource& source) {
    StereoGain gain = Panned(source.pan);
    if (const AudioListener* listener = AudioListener::Current(); listener && source.spatialBlend > 0) {
        const StereoGain placed = InSpace(source, listener->GetTransform());
        gain = {Lerp(gain.left, placed.left, source.spatialBlend), Lerp(gain.right, placed.right, source.spatialBlend)};
    }
    return gain * Clamp01(source.volume);
}

}  // namespace Engine
