#pragma once

#include <memory>

#include "engine/audio/clip.h"
#include "engine/core/math/curve.h"
#include "engine/scene/component.h"

namespace Engine {

class Playback;

/// How a sound falls off between a source's least and greatest distance.
enum class RollOff {
    /// Half as loud at twice the distance, and no quieter beyond the greatest.
    Logarithmic,
    Linear,
    /// By the source's curve, over the distance as a share of the greatest.
    Custom,
};

/// Plays clips from its object's position, through the filters on that object (see "filters.h"). The fields may be
/// changed at any time, and reach all that the source is playing at the end of the frame.
///
/// What the source says of its playing follows the real-time clock of the frames, with or without a sound device.
class AudioSource final : public Component {
public:
    /// What `Play` plays next.
    std::shared_ptr<AudioClip> clip;

    /// 0 to 1.
    float volume = 1;

    /// The speed of playing, 0 to 4.
    float pitch = 1;

    /// One-shots never loop.
    bool loop = false;
    bool playOnEnable = false;
    bool ignoresPause = false;

    /// When too many sounds play at once, those with the highest numbers run on unheard.
    int priority = 128;

    /// From -1 (left) to 1 (right), for the share of the sound that is not placed in space.
    float pan = 0;

    /// From 0, heard alike everywhere, to 1, wholly placed in space.
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    RollOff rollOff = RollOff::Logarithmic;
    Curve rollOffCurve;

    ENGINE_FIELDS(AudioSource, clip, volume, pitch, loop, playOnEnable, ignoresPause, priority, pan, spatialBlend,
                  minDistance, maxDistance, rollOff, rollOffCurve)

    /// Sets the blend and both distances.
    void Spatialize(float blend, float nearest, float farthest);

    /// Plays `clip` from a time within it, in place of what `Play` last began. Without a clip, or on a source that is
    /// not active and enabled, nothing starts.
    void Play(float startSeconds = 0);

    /// Plays a clip over whatever else is playing, at `volumeScale` times the source's volume. Null is ignored.
    void PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale = 1);

    /// Stops the one-shots too. So does disabling or destroying the source.
    void Stop();

    /// One-shots count, and so does a sound that the listener's pause is holding.
    bool IsPlaying() const;

    /// How far into its clip the sound of `Play` is, in seconds; 0 when there is none.
    float Position() const;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    Playback& Wake();

    std::shared_ptr<Playback> playback;
};

}  // namespace Engine
