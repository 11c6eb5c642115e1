/*
 * Measures three costs of the engine apart from each other: a drawn frame with little but post
 * effects in it, a full particle system that is moved and meshed, and sparks simulated in the real
 * workshop. Each figure sets up its scene outside the timed work, then hands the repeated part to
 * the median helpers.
 */
#include "bench/figure.h"
#include "engine/core/time.h"
#include "engine/effects/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/volume.h"
#include "engine/scene/scene_object.h"

namespace Tools {
namespace {

constexpr int kParticleCount = 1000;

void AddEveryPostEffect() {
    VolumeProfile& profile = CreateObject("Post-processing").AddComponent<Volume>().OwnProfile();
    profile.bloom.intensity = 0.5f;
    profile.splitToning = {.shadows = Color{0.45f, 0.52f, 0.5f}, .highlights = Color{0.56f, 0.51f, 0.45f}};
    profile.filmGrain.intensity = 0.2f;
    profile.vignette.intensity = 0.3f;
    profile.chromaticAberration.intensity = 0.2f;
    profile.lensDistortion.intensity = 0.1f;
}

// No scene is loaded, so the time is mostly the fixed price of a frame and its effects.
const Figure kEmptyFrame("empty_frame_ms", [](Stage& stage) {
    Testing::GameHarness& game = stage.Start();
    CreateObject("Camera").AddComponent<Camera>();
    AddEveryPostEffect();
    return FrameMilliseconds(stage, game);
});

// Moving the particles and building their mesh, without drawing it.
const Figure kThousandParticles("thousand_particles_ms", [](Stage& stage) {
    Testing::GameHarness& game = stage.Start();
    const Camera& camera = CreateObject("Camera").AddComponent<Camera>();
    // The particles are emitted once, so their lifetime of 60 seconds must outlast all 205 steps,
    // warm-up included. A shorter one would let the count fall while it is being timed.
    const ParticleSettings settings{.capacity = kParticleCount,
                                    .emitter = {.spread = 180},
                                    .lifetime = 60,
                                    .speed = 3,
                                    .noise = {.strength = 0.1f},
                                    .stretch = ParticleStretch{},
                                    .trail = ParticleTrail{.ratio = 0.3f}};
    ParticleSystem& particles = CreateParticles("Sparks", settings, nullptr);
    particles.Emit(kParticleCount);
    return MedianMilliseconds(200, [&] {
        game.Step();
        particles.MeshFor(camera);
    });
});

// A frame's step for more sparks than a great strike throws, bouncing off the anvil and the room.
const Figure kBouncingSparks("bouncing_sparks_ms", [](Stage& stage) {
    stage.Start({.scene = "workshop"}).Step();
    ParticleSystem& sparks = *Handle(FindObject("Strike sparks"))->GetComponent<ParticleSystem>();
    return MedianMilliseconds(200, [&] {
        // Topping up before every step keeps the load from shrinking as sparks die. The emission
        // is part of the measured time.
        sparks.Emit(sparks.settings.capacity);
        sparks.Simulate(Time::Delta());
    });
});

}  // namespace
}  // namespace Tools
