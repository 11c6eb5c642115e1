/*
 * Scales the lamps, their glowing glass and the room's fill by one gain, working from recorded
 * brightness so that repeated calls never compound. CaptureLights makes the records, SetLights and
 * ApplyLights write from them, and RestoreLights puts them back and empties the lists. Handles are
 * tested before each write, so a light destroyed in between is passed over.
 */
#include "dragon/judgement/room_lamps.h"

#include "engine/scene/scene_object.h"

namespace Quorvane {
namespace {

constexpr float kLowestLamp = 1.85f;
constexpr float kContactsBelowGlass = 0.04f;

// With the lamps dead there is just enough left to make out the room.
constexpr float kLeastFill = 0.07f;

constexpr std::string_view kEmission = "_EmissionColor";

bool IsLamp(const Light& light) {
    const auto named = [&](std::string_view word) { return light.Name().find(word) != std::string::npos; };
    return light.kind == Light::Kind::Point && light.Enabled() && light.intensity > 0 &&
           light.GetTransform().Position().y > kLowestLamp && !named("Fire") && !named("Eye");
}

void Dim(const auto& captured, float gain) {
    for (const auto& [source, intensity] : captured) {
        if (source) {
            source->intensity = intensity * gain;
        }
    }
}

}  // namespace

void RoomLamps::CaptureLights(const SceneObject& room) {
    // Restoring first keeps a second capture from taking dimmed lamps for full ones, or listing
    // them twice.
    RestoreLights();
    room.ForEachComponentInChildren<Light>(Search::IncludeInactive, [&](Light& light) {
        if (IsLamp(light)) {
            lights.push_back({&light, light.intensity});
        }
    });
    room.ForEachComponentInChildren<Renderer>(Search::IncludeInactive, [&](Renderer& glass) {
        const std::shared_ptr<Material>& material = glass.GetMaterial();
        if (glass.Name() == "Warm lamp glass" && material && material->Has(kEmission)) {
            glasses.push_back({&glass, glass.Properties(), material->GetColor(kEmission)});
        }
    });
    CaptureFill();
}

void RoomLamps::CaptureFill() {
    for (Light* light : FindComponents<Light>()) {
        if (light->kind == Light::Kind::Directional) {
            keyLights.push_back({light, light->intensity});
        }
    }
    for (AmbientLight* light : FindComponents<AmbientLight>()) {
        ambientLights.push_back({light, light->intensity});
    }
}

void RoomLamps::SetLights(float gain) {
    lightingGain = gain;
    ApplyLights();
}

void RoomLamps::ApplyLights() const {
    // The fill falls less far than the lamps: gain 1 gives 1, gain 0.5 gives 0.535 and gain 0
    // gives 0.07.
    const float fill = Lerp(1, kLeastFill, 1 - lightingGain);
    Dim(lights, lightingGain);
    Dim(keyLights, fill);
    Dim(ambientLights, fill);
    for (const Glass& glass : glasses) {
        if (glass.renderer) {
            glass.renderer->Properties().SetColor(kEmission, glass.emission * lightingGain);
        }
    }
}

void RoomLamps::RestoreLights() {
    // This must run while the lists are still full. The saved blocks then replace the glasses'
    // whole property sets, and the assignment at the end drops the records.
    SetLights(1);
    for (const Glass& glass : glasses) {
        if (glass.renderer) {
            glass.renderer->Properties() = glass.block;
        }
    }
    *this = {};
}

std::optional<Vector3> RoomLamps::Contacts() const {
    if (glasses.empty() || !glasses.back().renderer) {
        return std::nullopt;
    }
    return glasses.back().renderer->WorldBounds().center - kContactsBelowGlass * kUp;
}

}  // namespace Quorvane
