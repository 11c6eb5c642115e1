#pragma once

#include <optional>

#include "engine/core/math/color.h"
#include "engine/core/math/vector.h"
#include "engine/render/roster.h"
#include "engine/scene/component.h"

// The effects of post-processing. A parameter without a value leaves the matter to the volumes of lower priority.

namespace Engine {

struct Bloom {
    std::optional<float> intensity;

    /// The linear brightness at which things begin to glow, and how far the glow spreads, in 0..1.
    std::optional<float> threshold;
    std::optional<float> scatter;

    /// The first step has the picture's size divided by this, and each further one half of the last.
    std::optional<int> downscale;
    std::optional<int> maxIterations;
    ENGINE_FIELDS(Bloom, intensity, threshold, scatter, downscale, maxIterations)
};

/// `exposure` is in stops. The others are factors, where 1 changes nothing.
struct ColorAdjustments {
    std::optional<float> exposure;
    std::optional<float> contrast;
    std::optional<float> saturation;
    ENGINE_FIELDS(ColorAdjustments, exposure, contrast, saturation)
};

/// Middle grey changes nothing. `balance` runs from -100, all shadows, to 100.
struct SplitToning {
    std::optional<Color> shadows;
    std::optional<Color> highlights;
    std::optional<float> balance;
    ENGINE_FIELDS(SplitToning, shadows, highlights, balance)
};

/// The higher the `response`, the less grain there is in what is bright.
struct FilmGrain {
    std::optional<float> intensity;
    std::optional<float> response;
    ENGINE_FIELDS(FilmGrain, intensity, response)
};

struct Vignette {
    std::optional<float> intensity;
    std::optional<float> smoothness;
    ENGINE_FIELDS(Vignette, intensity, smoothness)
};

struct ChromaticAberration {
    std::optional<float> intensity;
    ENGINE_FIELDS(ChromaticAberration, intensity)
};

/// Above 0 the middle swells, below 0 it shrinks. `scale` zooms in, but only while there is distortion.
struct LensDistortion {
    std::optional<float> intensity;
    std::optional<Vector2> center;
    std::optional<float> scale;
    ENGINE_FIELDS(LensDistortion, intensity, center, scale)
};

/// As a resource it is a JSON file.
struct VolumeProfile {
    Bloom bloom;
    ColorAdjustments colorAdjustments;
    SplitToning splitToning;
    FilmGrain filmGrain;
    Vignette vignette;
    ChromaticAberration chromaticAberration;
    LensDistortion lensDistortion;
    ENGINE_FIELDS(VolumeProfile, bloom, colorAdjustments, splitToning, filmGrain, vignette, chromaticAberration,
                  lensDistortion)

    /// Every parameter, at the value that leaves a picture alone.
    static VolumeProfile Neutral();
};

/// Lays a profile over the picture of every camera with post-processing, wherever the camera is.
class Volume final : public Component, public Roster<Volume> {
public:
    std::shared_ptr<VolumeProfile> sharedProfile;
    float priority = 0;

    /// How far, in 0..1, it takes each parameter from what the volumes of lower priority made of it.
    float weight = 1;
    ENGINE_FIELDS(Volume, sharedProfile, priority, weight)

    /// The volume's own copy of the shared profile, made at the first call. From then on it is the one that counts.
    VolumeProfile& OwnProfile();

    /// All enabled volumes blended. Every parameter has a value.
    static VolumeProfile Blend();

private:
    std::optional<VolumeProfile> ownProfile;
};

}  // namespace Engine
