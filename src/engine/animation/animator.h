#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

namespace Engine {

/// Plays the named clips of a model, in game time. A model with clips has one on its root, unless its component data
/// puts one elsewhere. Poses are written at the start of the late pass; disabling the animator freezes them.
///
/// Clips lie on top of one another in the order in which they were started. One of less than full weight lets through
/// what is below it, or the rest pose. A name that no clip has is ignored.
class Animator final : public Component {
public:
    enum class Playback { Once, Loop };

    static constexpr int kPriority = -1000;

    /// The importer fills these two.
    std::vector<Handle<Transform>> targets;
    std::vector<std::shared_ptr<const AnimationClip>> clips;

    /// The clip that loops from the moment the object is created, if any.
    std::string autoPlay;
    ENGINE_FIELDS(Animator, targets, clips, autoPlay)

    const AnimationClip* FindClip(std::string_view name) const;
    bool IsPlaying(std::string_view name) const;

    /// Plays a clip at full weight and stops all others. One that is playing already carries on.
    void Play(std::string_view name, Playback playback = Playback::Loop);

    /// Takes a clip's weight to `weight` over `seconds` and leaves the others alone. A clip that is not playing starts
    /// from no weight, plays once, and then gives way to those below it. A clip stops when its weight is gone.
    void Blend(std::string_view name, float weight, float seconds);

    /// Stops every clip. The transforms stay as they are.
    void Stop() { layers.clear(); }

    /// Poses the transforms as the clip has them at `time`, at once and whatever is playing.
    void Sample(std::string_view name, float time);

    void OnCreate() override;
    void LateUpdate() override;

private:
    struct Layer {
        const AnimationClip* clip = nullptr;
        Playback playback = Playback::Once;
        float time = 0;
        float weight = 0;
        float targetWeight = 0;
        float fadeRate = 0;

        bool Ended() const { return playback == Playback::Once && time >= clip->length; }
        void FadeTo(float target, float seconds);
        void Advance(float seconds);
    };

    /// A target's local position, rotation and scale, in the order of `AnimationTrack::Property`.
    using RestPose = std::array<Vector4, 3>;

    Layer& Start(const AnimationClip& clip);
    Transform* Target(const AnimationTrack& track) const;
    void Apply(const AnimationClip& clip, float time, float weight) const;
    void ApplyRestPose(const AnimationClip& clip) const;

    std::vector<Layer> layers;
    std::vector<RestPose> restPoses;
};

}  // namespace Engine
