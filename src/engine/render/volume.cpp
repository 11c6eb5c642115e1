/*
 * Blends the enabled volumes into one profile. Blend starts from neutral values and mixes each
 * volume over the result in rising priority, field by field, and a field that a volume leaves
 * unset changes nothing.
 */
#include "engine/render/volume.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

template <class T>
void Mix(std::optional<T>& value, const std::optional<T>& over, float weight) {
    if (!over) {
        return;
    }
    // Whole numbers and switches have no in-between, so they are taken over at any weight that
    // gets here.
    if constexpr (std::integral<T>) {
        value = over;
    } else {
        // A partial weight reads `value`, which must therefore be set: 0 mixed with 2 at weight
        // 0.25 gives 0.5.
        value = weight >= 1 ? *over : Lerp(*value, *over, weight);
    }
}

template <Record T>
void Mix(T& record, const T& over, float weight) {
    T::ListFields([&](const char*, auto member) { Mix(record.*member, over.*member, weight); });
}

}  // namespace

VolumeProfile VolumeProfile::Neutral() {
    constexpr Color kMiddleGrey{0.5f, 0.5f, 0.5f};
    return {.bloom = {.intensity = 0, .threshold = 1, .scatter = 0.65f, .downscale = 4, .maxIterations = 5},
            .colorAdjustments = {.exposure = 0, .contrast = 1, .saturation = 1},
            .splitToning = {.shadows = kMiddleGrey, .highlights = kMiddleGrey, .balance = 0},
            .filmGrain = {.intensity = 0, .response = 0.8f},
            .vignette = {.intensity = 0, .smoothness = 0.2f},
            .chromaticAberration = {.intensity = 0},
            .lensDistortion = {.intensity = 0, .center = Vector2{0.5f, 0.5f}, .scale = 1}};
}

VolumeProfile& Volume::OwnProfile() {
    if (!ownProfile) {
        // Starts as a copy, so edits do not reach other users of the shared profile. From then on
        // Blend reads this copy alone.
        ownProfile = sharedProfile ? *sharedProfile : VolumeProfile{};
    }
    return *ownProfile;
}

VolumeProfile Volume::Blend() {
    static std::vector<const Volume*> volumes;
    volumes.clear();
    ForEachEnabled([](const Volume& volume) {
        // Equal priorities keep roster order, so the later volume is mixed over the earlier one.
        volumes.insert(std::ranges::upper_bound(volumes, volume.priority, {}, &Volume::priority), &volume);
    });
    VolumeProfile blended = VolumeProfile::Neutral();
    for (const Volume* volume : volumes) {
        const VolumeProfile* profile = volume->ownProfile ? &*volume->ownProfile : volume->sharedProfile.get();
        if (profile && volume->weight > 0) {
            Mix(blended, *profile, volume->weight);
        }
    }
    return blended;
}

}  // namespace Engine
