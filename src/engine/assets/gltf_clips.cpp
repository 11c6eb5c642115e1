/*
 * Turns each animation of a glTF file into a clip. A channel that drives a translation, rotation
 * or scale becomes one track, whose keys are read through `GltfFile`, checked, and converted to
 * game space one at a time. The clip is as long as its latest key, and one with no usable channel
 * has no tracks and a length of 0.
 */
#include "engine/assets/gltf_clips.h"

#include <bit>

#include "engine/assets/gltf_file.h"

namespace Engine {
namespace {

using Property = AnimationTrack::Property;

std::optional<Property> PropertyOf(const std::string& path) {
    if (path == "translation") {
        return Property::Position;
    }
    if (path == "rotation") {
        return Property::Rotation;
    }
    return path == "scale" ? std::optional(Property::Scale) : std::nullopt;
}

Vector4 KeyInGameSpace(Vector4 key, Property property) {
    if (property == Property::Rotation) {
        // Stored quaternions can be slightly off unit length through rounding, so they are
        // normalized before anything interpolates them.
        return std::bit_cast<Vector4>(ToGameSpace(std::bit_cast<Quaternion>(key)).Normalized());
    }
    // Scale has no handedness to convert, so it passes through unchanged.
    const Vector3 v = property == Property::Position ? ToGameSpace(key.Xyz()) : key.Xyz();
    return {v.x, v.y, v.z, 0};
}

AnimationTrack ImportTrack(const GltfFile& file, const tinygltf::AnimationSampler& sampler, int node,
                           Property property) {
    const std::vector<Vector4> times = file.ReadVectors(sampler.input);
    const std::vector<Vector4> values = file.ReadVectors(sampler.output);

    // A key of a spline is three values, with its tangents on either side.
    const std::size_t valuesPerKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    // `AnimationTrack::Evaluate` needs at least one key and searches the times by halves, so empty
    // or unsorted keys are refused here. Equal times are allowed.
    if (times.empty() || values.size() != times.size() * valuesPerKey ||
        !std::ranges::is_sorted(times, {}, &Vector4::x)) {
        throw ModelError("the keys of an animation do not match their times");
    }
    AnimationTrack track{.target = node, .property = property, .stepped = sampler.interpolation == "STEP"};
    for (std::size_t i = 0; i < times.size(); ++i) {
        track.times.push_back(times[i].x);
        // Picks the middle of a spline's three values: key 2 is read from index 2 * 3 + 1 = 7,
        // between its tangents at 6 and 8. For other tracks the index is just `i`.
        track.values.push_back(KeyInGameSpace(values[i * valuesPerKey + valuesPerKey / 2], property));
    }
    return track;
}

AnimationClip ImportClip(const GltfFile& file, const tinygltf::Animation& animation) {
    AnimationClip clip{.name = animation.name};
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        if (const std::optional<Property> property = PropertyOf(channel.target_path)) {
            const auto& sampler = Entry(animation.samplers, channel.sampler, "animation sampler");
            clip.tracks.push_back(ImportTrack(file, sampler, channel.target_node, *property));
            // The times are sorted, so the last one is the latest.
            clip.length = std::max(clip.length, clip.tracks.back().times.back());
        }
    }
    return clip;
}

}  // namespace

std::vector<AnimationClip> ImportClips(const GltfFile& file) {
    std::vector<AnimationClip> clips;
    for (const tinygltf::Animation& animation : file.Model().animations) {
        clips.push_back(ImportClip(file, animation));
    }
    return clips;
}

}  // namespace Engine
