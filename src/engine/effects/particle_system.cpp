/*
 * Runs a particle system from frame to frame. LateUpdate passes the game time in short steps, and
 * each step moves the pool and then, while playing, emits what is due. The system keeps stepping
 * after it stops for as long as particles are alive. For drawing, a painter made for one camera
 * turns each live particle into a sprite or a streak, with a ribbon if it has a trail.
 */
#include "engine/effects/particle_system.h"

#include "engine/core/time.h"
#include "engine/effects/facing_mesh.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float kLongestStep = 0.05f;

float StreakLength(const ParticleStretch& stretch, float size, Vector3 velocity) {
    return size * stretch.lengthScale + velocity.Length() * stretch.velocityScale;
}

/// Turns the particles of one system into shapes for one camera.
class ParticlePainter {
public:
    ParticlePainter(const ParticleSettings& settings, const Matrix4& toWorld, const Camera& camera)
        : settings(settings),
          toWorld(toWorld),
          scale(SizeScale(toWorld)),
          eye(camera.GetTransform().Position()),
          forward(camera.GetTransform().Forward()),
          fixedHeight(2 * camera.orthographicSize),
          heightPerMetre(2 * std::tan(camera.fieldOfView * kDegreesToRadians / 2)) {}

    void Paint(const Particle& particle, FacingMesh& shapes) const {
        const Vector3 position = toWorld.Point(particle.position);
        const float size = ShownSize(particle, position);
        const Color color = particle.color * settings.colorOverLife.Evaluate(particle.Progress());
        if (settings.trail && particle.markCount > 0) {
            PaintTrail(particle, {position, size * settings.trail->width, color}, shapes);
        }
        if (settings.stretch) {
            // Drift is not part of a particle's own velocity, so it is added for the streak to lie
            // along it too.
            const Vector3 velocity = toWorld.Direction(particle.velocity) + settings.drift;
            const Vector3 tail = position - velocity.Normalized() * StreakLength(*settings.stretch, size, velocity);
            shapes.AddStreak(position, tail, size, color);
        } else {
            shapes.AddSprite(position, size, particle.angle, color);
        }
    }

private:
    float ShownSize(const Particle& particle, Vector3 position) const {
        const float size = particle.size * scale * settings.sizeOverLife.Evaluate(particle.Progress());
        // Behind the eye the depth is zero, so in a perspective view both limits are zero and the
        // particle shrinks to nothing.
        const float depth = std::max(Dot(position - eye, forward), 0.0f);
        // A positive orthographic size fixes the height of the view. Otherwise the height grows
        // with depth, by about 1.15 per metre at a field of view of 60 degrees.
        const float viewHeight = fixedHeight > 0 ? fixedHeight : depth * heightPerMetre;
        return Clamp(size, settings.minScreenSize * viewHeight, settings.maxScreenSize * viewHeight);
    }

    void PaintTrail(const Particle& particle, const RibbonPoint& head, FacingMesh& shapes) const {
        // One point more than the marks, since the particle itself is the head.
        std::array<RibbonPoint, kTrailMarks + 1> ribbon{head};
        std::size_t count = 1;
        for (const Particle::Mark& mark : std::span(particle.marks).first(particle.markCount)) {
            // Runs from 1 for a new mark to 0 at the trail's full seconds: with 0.1 s, a mark
            // 0.025 s old gives 0.75.
            const float fresh = InverseLerp(settings.trail->seconds, 0, particle.age - mark.age);
            ribbon[count++] = {toWorld.Point(mark.position), head.width, head.color.WithAlpha(head.color.a * fresh)};
            // Marks run from the latest to the oldest, so those after the first faded one have
            // faded too. That one is kept, so that the ribbon ends fully transparent.
            if (fresh <= 0) {
                break;
            }
        }
        shapes.AddRibbon(std::span(ribbon).first(count), false);
    }

    // These two are references, so a painter must not outlive the settings and the matrix it was
    // made with.
    const ParticleSettings& settings;
    const Matrix4& toWorld;
    float scale;
    Vector3 eye;
    Vector3 forward;
    float fixedHeight;
    float heightPerMetre;
};

// Inactive objects are visited as well, so that stopping and clearing reach them; Begin turns them
// away by itself.
template <class Visit>
void WithChildren(const ParticleSystem& system, Visit visit) {
    system.Owner().ForEachComponentInChildren<ParticleSystem>(Search::IncludeInactive, visit);
}

}  // namespace

void ParticleSystem::Play() {
    WithChildren(*this, [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    WithChildren(*this, [](ParticleSystem& system) { system.playing = false; });
}

void ParticleSystem::Clear() {
    WithChildren(*this, [](ParticleSystem& system) { system.pool.Clear(); });
}

void ParticleSystem::StopAndClear() {
    Stop();
    Clear();
}

void ParticleSystem::Emit(int count) {
    // The limit only saves work, as the pool refuses whatever exceeds its capacity.
    for (int i = 0; i < std::min(count, settings.capacity); ++i) {
        Emit(ParticleStart{});
    }
}

void ParticleSystem::Emit(const ParticleStart& start) {
    pool.Emit(settings, GetTransform().LocalToWorld(), start);
}

void ParticleSystem::Simulate(float seconds) {
    // 0.12 s becomes 3 steps of 0.04 s. When no time has passed there are no steps, so the
    // division below is never by zero.
    const int steps = CeilToInt(seconds / kLongestStep);
    for (int i = 0; i < steps; ++i) {
        Step(seconds / static_cast<float>(steps));
    }
}

Bounds ParticleSystem::LocalBounds() const {
    std::optional<Bounds> bounds;
    for (const Particle& particle : pool.Particles()) {
        const float size = particle.size * settings.sizeOverLife.Evaluate(particle.Progress());
        const float streak = settings.stretch ? StreakLength(*settings.stretch, size, particle.velocity) : 0;
        Include(bounds, Bounds{particle.position, Vector3::Uniform(size + streak)});
        if (particle.markCount > 0) {
            Include(bounds, particle.marks[particle.markCount - 1].position);
        }
    }
    // The box is gathered in the pool's space and turned into the world's as a whole. Without
    // particles it is a point at the object.
    return bounds ? bounds->Transformed(PoolToWorld()) : Bounds{GetTransform().Position(), {}};
}

void ParticleSystem::OnEnable() {
    // The flag tells a waking object from a component that is merely enabled again, which resumes
    // where it was held. The exchange comes first, so that the flag is cleared even without
    // autoPlay.
    if (std::exchange(dormant, false) && settings.autoPlay) {
        Begin();
    }
}

void ParticleSystem::OnDisable() {
    // An object that is still active means that only the component was disabled, and then
    // everything is held for later.
    if (!Owner().ActiveInHierarchy()) {
        dormant = true;
        playing = false;
        pool.Clear();
    }
}

void ParticleSystem::LateUpdate() {
    if (playing || Count() > 0) {
        Simulate(Time::Delta());
    }
}

void ParticleSystem::Begin() {
    if (playing || !Owner().ActiveInHierarchy()) {
        return;
    }
    playing = true;
    burstDue = true;
    playTime = 0;
    owed = 0;
    // This comes last because Step emits only while playing and uses the counters reset above.
    // Running for the upper lifetime leaves particles of many ages.
    if (settings.prewarm) {
        Simulate(settings.lifetime.high);
    }
}

void ParticleSystem::Step(float seconds) {
    // Moving comes before emitting, so new particles are not aged by the step that makes them.
    pool.Step(settings, GetTransform().LocalToWorld(), seconds);
    if (playing) {
        EmitDue(seconds);
    }
}

void ParticleSystem::EmitDue(float seconds) {
    // At a rate of 30, a step of 0.05 s earns 1.5 particles: one is emitted and 0.5 is carried
    // over.
    owed += settings.rate * seconds;
    const float whole = std::floor(owed);
    owed -= whole;
    Emit(TruncateToInt(whole) + (std::exchange(burstDue, false) ? settings.burst : 0));

    playTime += seconds;
    if (playTime >= settings.duration) {
        playTime = 0;
        playing = settings.loop;
        // A looping system gives its next burst in the following step. One that has ended emits
        // nothing more until Begin.
        burstDue = true;
    }
}

void ParticleSystem::AddShapes(FacingMesh& shapes, const Camera& camera) {
    const ParticlePainter painter(settings, PoolToWorld(), camera);
    for (const Particle& particle : pool.Particles()) {
        painter.Paint(particle, shapes);
    }
}

const Matrix4& ParticleSystem::PoolToWorld() const {
    // DrawMatrix refers to a static identity, so the reference stays valid; a temporary matrix
    // here would not.
    return settings.worldSpace ? DrawMatrix() : GetTransform().LocalToWorld();
}

ParticleSystem& CreateParticles(std::string name, ParticleSettings settings, std::shared_ptr<Material> material,
                                Transform* parent) {
    // The object sleeps while it is set up, so that the system starts by the given settings and not the defaults.
    SceneObject& object = CreateObject(std::move(name), parent);
    object.SetActive(false);
    auto& system = object.AddComponent<ParticleSystem>();
    system.settings = std::move(settings);
    if (material) {
        system.SetMaterial(std::move(material));
    }
    object.SetActive(true);
    return system;
}

}  // namespace Engine
