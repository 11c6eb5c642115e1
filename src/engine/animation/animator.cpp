/*
 * Poses transforms from a stack of layers, one for each clip in play. `Play` and `Blend` only set
 * up layers, through `Start`; the transforms change in `LateUpdate`, which advances the layers,
 * lays down rest poses where something may show through, and applies the clips from the bottom up.
 * Each clip mixes with what the transform holds by then, so the order of `layers` decides what
 * lies on top. `Sample` bypasses the layers and writes at once.
 */
#include "engine/animation/animator.h"

#include <bit>

#include "engine/core/time.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

using Property = AnimationTrack::Property;

constexpr float kGiveWaySeconds = 0.15f;

Vector4 Read(const Transform& transform, Property property) {
    if (property == Property::Rotation) {
        return std::bit_cast<Vector4>(transform.LocalRotation());
    }
    const Vector3 v = property == Property::Position ? transform.LocalPosition() : transform.LocalScale();
    return {v.x, v.y, v.z, 0};
}

void Write(Transform& transform, Property property, Vector4 value) {
    if (property == Property::Rotation) {
        transform.SetLocalRotation(std::bit_cast<Quaternion>(value));
    } else if (property == Property::Position) {
        transform.SetLocalPosition(value.Xyz());
    } else {
        transform.SetLocalScale(value.Xyz());
    }
}

}  // namespace

void Animator::Layer::FadeTo(float target, float seconds) {
    targetWeight = target;
    if (seconds > 0) {
        // The rate comes from the distance left, so the fade takes `seconds` from any weight: 0.25
        // to 1 in half a second is 1.5 per second.
        fadeRate = std::abs(target - weight) / seconds;
    } else {
        weight = target;
    }
}

void Animator::Layer::Advance(float seconds) {
    time += seconds;
    // A clip of no length has nothing to wrap round, so its time just runs on.
    if (playback == Playback::Loop && clip->length > 0) {
        time = Repeat(time, clip->length);
    }
    weight = MoveTowards(weight, targetWeight, fadeRate * seconds);
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    const auto found = std::ranges::find_if(clips, [&](const auto& clip) { return clip && clip->name == name; });
    return found == clips.end() ? nullptr : found->get();
}

bool Animator::IsPlaying(std::string_view name) const {
    // An unknown name gives null, which no layer holds, so the answer is false.
    return std::ranges::count(layers, FindClip(name), &Layer::clip) > 0;
}

void Animator::Play(std::string_view name, Playback playback) {
    if (const AnimationClip* clip = FindClip(name)) {
        // The clip's own layer survives, and with it its time, which lets a playing clip carry on.
        std::erase_if(layers, [&](const Layer& layer) { return layer.clip != clip; });
        Layer& layer = Start(*clip);
        layer.playback = playback;
        layer.FadeTo(1, 0);
    }
}

void Animator::Blend(std::string_view name, float weight, float seconds) {
    if (const AnimationClip* clip = FindClip(name)) {
        // `playback` is left alone: a clip that `Play` set looping goes on looping, while a new
        // layer plays once.
        Start(*clip).FadeTo(Clamp01(weight), seconds);
    }
}

void Animator::Sample(std::string_view name, float time) {
    if (const AnimationClip* clip = FindClip(name)) {
        Apply(*clip, time, 1);
    }
}

void Animator::OnCreate() {
    for (const Handle<Transform> target : targets) {
        restPoses.push_back(target ? RestPose{Read(*target, Property::Position), Read(*target, Property::Rotation),
                                              Read(*target, Property::Scale)}
                                   : RestPose{});
    }
    layers.reserve(clips.size());
    if (!autoPlay.empty()) {
        Play(autoPlay);
    }
}

void Animator::LateUpdate() {
    for (Layer& layer : layers) {
        layer.Advance(Time::Delta());
        // A finished clip fades out over any others. Alone it is not faded: the last line drops it
        // in this same update, once its final pose is written.
        if (layer.Ended() && layer.targetWeight > 0 && layers.size() > 1) {
            layer.FadeTo(0, kGiveWaySeconds);
        }
        if (layer.weight < 1) {
            // Every rest pose must be down before the first clip is applied, or a later layer
            // would wipe out the pose of one below it.
            ApplyRestPose(*layer.clip);
        }
    }
    for (const Layer& layer : layers) {
        Apply(*layer.clip, layer.time, layer.weight);
    }
    std::erase_if(layers,
                  [](const Layer& layer) { return layer.targetWeight > 0 ? layer.Ended() : layer.weight <= 0; });
}

Animator::Layer& Animator::Start(const AnimationClip& clip) {
    const auto playing = std::ranges::find(layers, &clip, &Layer::clip);
    if (playing == layers.end()) {
        return layers.emplace_back(Layer{.clip = &clip});
    }
    // A finished clip can still be here while it fades out. It starts over, from the weight it has
    // left.
    if (playing->Ended()) {
        playing->time = 0;
    }
    return *playing;
}

Transform* Animator::Target(const AnimationTrack& track) const {
    // A negative index turns into a huge one here and fails the range test too.
    const auto index = static_cast<std::size_t>(track.target);
    return index < targets.size() ? targets[index].Get() : nullptr;
}

void Animator::Apply(const AnimationClip& clip, float time, float weight) const {
    for (const AnimationTrack& track : clip.tracks) {
        if (Transform* target = Target(track)) {
            const Vector4 value = track.Evaluate(time);
            Write(*target, track.property,
                  weight < 1 ? track.Mix(Read(*target, track.property), value, weight) : value);
        }
    }
}

void Animator::ApplyRestPose(const AnimationClip& clip) const {
    for (const AnimationTrack& track : clip.tracks) {
        if (Transform* target = Target(track)) {
            const RestPose& rest = restPoses.at(static_cast<std::size_t>(track.target));
            Write(*target, track.property, rest.at(static_cast<std::size_t>(track.property)));
        }
    }
}

}  // namespace Engine
