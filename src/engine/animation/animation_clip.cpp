/*
 * Finds a track's value at a given time by a binary search for the keys on either side and a mix
 * of the two.
 */
#include "engine/animation/animation_clip.h"

#include <bit>

#include "engine/core/math/quaternion.h"

namespace Engine {

Vector4 AnimationTrack::Evaluate(float time) const {
    // The first key later than `time`: with keys at 0, 1 and 2, time 1 gives index 2.
    const auto next = static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    const std::size_t last = next == 0 ? 0 : next - 1;
    if (stepped || next == 0 || next == times.size()) {
        return values.at(last);
    }
    return Mix(values.at(last), values.at(next), InverseLerp(times[last], times[next], time));
}

Vector4 AnimationTrack::Mix(Vector4 from, Vector4 to, float t) const {
    if (property == Property::Rotation) {
        return std::bit_cast<Vector4>(Slerp(std::bit_cast<Quaternion>(from), std::bit_cast<Quaternion>(to), t));
    }
    return from + (to - from) * t;
}

}  // namespace Engine
