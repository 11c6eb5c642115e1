#pragma once

#include <span>
#include <vector>

#include "engine/effects/line_renderer.h"
#include "engine/effects/particle_system.h"
#include "quorvane.h"
#include "sword/looks/surface_values.h"

// What the rigs do alike with their effects, any of which a model may lack.
namespace Quorvane {

/// The burst age of a rig that has not been awakened.
inline constexpr float kNeverAwakened = 99;

inline void PlayParticles(Handle<ParticleSystem> particles) {
    if (particles) {
        particles->Play();
    }
}

inline void StopParticles(Handle<ParticleSystem> particles) {
    if (particles) {
        particles->StopAndClear();
    }
}

inline void RestartParticles(Handle<ParticleSystem> particles) {
    StopParticles(particles);
    PlayParticles(particles);
}

/// The emission of each renderer's material, or `fallback` where there is none.
inline std::vector<Color> BaseGlow(std::span<const Handle<Renderer>> renderers, Color fallback) {
    std::vector<Color> glow;
    for (const Handle<Renderer> renderer : renderers) {
        const Material* material = renderer ? renderer->GetMaterial().get() : nullptr;
        glow.push_back(material ? material->GetColor(SurfaceValues::kEmissionColor) : fallback);
    }
    return glow;
}

inline void ShowGlow(std::span<const Handle<Renderer>> renderers, std::span<const Color> glow, float gain) {
    for (std::size_t i = 0; i < glow.size(); ++i) {
        if (renderers[i]) {
            renderers[i]->Properties().SetColor(SurfaceValues::kEmissionColor, glow[i] * gain);
        }
    }
}

/// Shows or hides the lines, and lays each through `point(index of the line, share of its length)`.
template <class PointAt>
void DrawLines(std::span<const Handle<LineRenderer>> lines, bool shown, float width, int points, PointAt&& point) {
    for (int index = 0; index < std::ssize(lines); ++index) {
        if (LineRenderer* line = lines[index].Get()) {
            line->SetEnabled(shown);
            line->width = width;
            line->points.resize(points);
            for (int k = 0; k < points; ++k) {
                line->points[k] = point(index, k / (points - 1.0f));
            }
        }
    }
}

}  // namespace Quorvane
