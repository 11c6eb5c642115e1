/*
 * Dims the furnace by one gain over what was captured. CaptureFurnace records lamp strengths,
 * glowing renderers, fires and heat objects, and must run while the room is as it should later be
 * restored. SetFurnace scales those records and not the current values, so repeated calls do not
 * compound. The handles are tested at each use, because what they point to may be gone by then.
 */
#include "dragon/opening/furnace_dimmer.h"

#include "engine/effects/particle_system.h"
#include "engine/render/light.h"
#include "engine/scene/scene_object.h"
#include "sound/audio.h"

namespace Quorvane {
namespace {

constexpr float kBurnsAboveGain = 0.08f;
constexpr std::string_view kEmission = "_EmissionColor";
constexpr std::array<std::string_view, 2> kHeatObjects{"Heat shimmer / furnace mouth only", "Furnace / slow ash plume"};

}  // namespace

void FurnaceDimmer::CaptureFurnace(Workshop& workshop) {
    *this = {};
    sound = workshop.sound;
    if (workshop.furnaceLight) {
        CaptureGroup(workshop.furnaceLight->GetTransform().Parent()->Owner());
    }
    workshop.Owner().ForEachObject(Search::IncludeInactive, [&](SceneObject& object) {
        // The search also reaches objects under an inactive parent, so the object's own switch
        // decides. One that was off is not recorded, and so is not lit by a later SetBurning.
        if (object.ActiveSelf() && std::ranges::count(kHeatObjects, object.Name()) > 0) {
            heatObjects.emplace_back(&object);
        }
    });
}

void FurnaceDimmer::CaptureGroup(const SceneObject& furnace) {
    for (Light* light : furnace.GetComponentsInChildren<Light>(Search::IncludeInactive)) {
        lamps.push_back({light, light->intensity});
    }
    for (Renderer* renderer : furnace.GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        const Color glow = renderer->GetMaterial() ? renderer->GetMaterial()->GetColor(kEmission) : kClear;
        // A renderer whose emission is black, or that has no material, is left out, as scaling
        // black changes nothing.
        if (std::max({glow.r, glow.g, glow.b}) > 0) {
            embers.push_back({renderer, renderer->Properties(), glow});
        }
    }
    for (ParticleSystem* particles : furnace.GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive)) {
        fires.push_back({particles, particles->IsPlaying()});
    }
}

void FurnaceDimmer::SetFurnace(float gain) const {
    for (const Lamp& lamp : lamps) {
        if (lamp.light) {
            lamp.light->intensity = lamp.intensity * gain;
        }
    }
    for (const Ember& ember : embers) {
        if (ember.renderer) {
            ember.renderer->Properties().SetColor(kEmission, ember.color * gain);
        }
    }
    // Lamps and embers fade smoothly, but fires are either on or off: at a gain of 0.08 they are
    // out, just above it they burn.
    SetBurning(gain > kBurnsAboveGain);
    if (sound) {
        sound->SetStartScreenAmbienceGain(gain);
    }
}

void FurnaceDimmer::SetBurning(bool burning) const {
    for (const Fire& fire : fires) {
        if (fire.particles && !burning) {
            fire.particles->StopAndClear();
        } else if (fire.particles && fire.playing) {
            // A fire that was not playing at capture stays out.
            fire.particles->Play();
        }
    }
    for (const Handle<SceneObject> object : heatObjects) {
        if (object) {
            object->SetActive(burning);
        }
    }
}

void FurnaceDimmer::Restore() const {
    SetFurnace(1);
    // This comes after SetFurnace, which writes an emission colour into each block. Putting the
    // captured block back removes that override again.
    for (const Ember& ember : embers) {
        if (ember.renderer) {
            ember.renderer->Properties() = ember.block;
        }
    }
}

}  // namespace Quorvane
