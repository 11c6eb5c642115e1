#pragma once

#include <string>
#include <vector>

#include "engine/core/math/vector.h"

namespace Engine {

/// The keys of one part of one transform's local pose.
struct AnimationTrack {
    enum class Property { Position, Rotation, Scale };

    /// An index into the animator's targets.
    int target = 0;
    Property property = Property::Position;

    /// Holds each key until the next instead of running towards it.
    bool stepped = false;

    /// Seconds in ascending order, and for each a vector or the four parts of a quaternion.
    std::vector<float> times;
    std::vector<Vector4> values;
    ENGINE_FIELDS(AnimationTrack, target, property, stepped, times, values)

    /// Holds the first and the last key beyond them. The track must have a key.
    Vector4 Evaluate(float time) const;

    /// Goes the share `t` of the way between two values of this track's kind.
    Vector4 Mix(Vector4 from, Vector4 to, float t) const;
};

/// A named motion of some transforms, which an `Animator` plays.
struct AnimationClip {
    std::string name;

    /// In seconds.
    float length = 0;
    std::vector<AnimationTrack> tracks;
    ENGINE_FIELDS(AnimationClip, name, length, tracks)
};

}  // namespace Engine
