/*
 * Plays the short dissolve from one sword model to the next with shells, which are copies of the
 * meshes drawn with a dissolve shader. `CaptureOld` must run while the old model exists, and
 * `Reveal` once the new one has its materials; `Reveal` hides the real meshes and starts the
 * clock. `LateUpdate` then poses the shells by age through `PoseAt`, and `Clear` ends the
 * transition at any point by showing the real renderers and destroying the shells.
 */
#include "sword/form/sword_metamorphosis.h"

#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "sword/form/sword_evolution.h"
#include "sword/looks/surface_values.h"
#include "sword/sword.h"

namespace Quorvane {
namespace {

using namespace SurfaceValues;

constexpr std::string_view kShader = "Zerur/SwordMetamorphosis";

/// A stretch of the transition, in seconds.
struct Phase {
    float start;
    float end;

    // For `kForming` an age of 0.32 is halfway through, which gives 0.5.
    float At(float age) const { return SmoothStep(InverseLerp(start, end, age)); }
};
constexpr Phase kVanishing{0, 0.34f};
// Starts before the old shape is gone: from 0.16 to 0.34 seconds both are partly visible, so the
// sword does not disappear in between.
constexpr Phase kForming{0.16f, 0.48f};
constexpr Phase kCooling{0.28f, RodedSwordMetamorphosis::Duration};
constexpr float kEffectsArrive = 0.38f;
constexpr float kPeakGlow = 4.5f;

const PropertyName kReveal = "_Reveal";
const PropertyName kGlow = "_Glow";

// Heat and damage are in the renderer's own values, so those count for more than the material's.
std::shared_ptr<Material> ShellMaterial(const Material& source, const PropertyBlock& overrides) {
    std::shared_ptr<Material> material = Material::Create(kShader);
    for (const PropertyName& color : {kBaseColor, kEmissionColor}) {
        // A property that the source's shader lacks is not copied, which leaves the shell shader's
        // own default.
        if (source.Has(color)) {
            material->SetColor(color, overrides.Has(color) ? overrides.GetColor(color) : source.GetColor(color));
        }
    }
    for (const PropertyName& number : {kMetallic, kSmoothness}) {
        if (source.Has(number)) {
            material->SetFloat(number, source.GetFloat(number));
        }
    }
    if (const std::shared_ptr<Texture> map = source.GetTexture("_BaseMap")) {
        material->SetTexture("_BaseMap", map);
    }
    return material;
}

void SetDissolve(Renderer& shell, float reveal, float glow) {
    // Written to the shell's property block, so the materials need no change during the
    // transition.
    shell.Properties().SetFloat(kReveal, reveal);
    shell.Properties().SetFloat(kGlow, glow);
}

void SetHidden(Handle<Renderer> renderer, bool hidden) {
    // The renderer may have been destroyed along with its model while a shell or list still refers
    // to it.
    if (renderer) {
        renderer->SetEnabled(!hidden);
    }
}

}  // namespace

void RodedSwordMetamorphosis::CaptureOld(const SceneObject& model) {
    Clear();
    // Without the shader no shapes are captured. `Reveal` then finds `oldShapes` empty and
    // returns, and the new model simply appears.
    if (Shader::Find(kShader)) {
        oldShapes = Capture(model, "Previous steel silhouette");
    }
}

void RodedSwordMetamorphosis::Reveal(const SceneObject& model) {
    if (oldShapes.empty()) {
        return;
    }
    newShapes = Capture(model, "Forming steel");
    // Hidden after the capture, because `Capture` skips disabled renderers and would find nothing
    // the other way round.
    for (const Shell& shell : newShapes) {
        SetHidden(shell.source, true);
    }
    model.ForEachComponentInChildren<Renderer>(Search::ActiveOnly, [&](Renderer& renderer) {
        // Renderers that are already off stay out of the list; otherwise `Clear` would switch them
        // on.
        if (renderer.Enabled() && !dynamic_cast<MeshRenderer*>(&renderer)) {
            arrivingEffects.emplace_back(&renderer);
        }
    });
    playing = true;
    began = Time::Now();
    // Poses the shells at once, so that they are not drawn with unset dissolve values before the
    // next update.
    PoseAt(0);
}

void RodedSwordMetamorphosis::Clear() {
    // Each list is emptied as it is taken, which makes a second call harmless; `CaptureOld` relies
    // on this to start afresh.
    for (const Handle<Renderer> effect : std::exchange(arrivingEffects, {})) {
        SetHidden(effect, false);
    }
    for (const Shell& shell : newShapes) {
        SetHidden(shell.source, false);
    }
    for (std::vector<Shell>* shells : {&oldShapes, &newShapes}) {
        for (const Shell& shell : std::exchange(*shells, {})) {
            SetHidden(shell.renderer, true);
            DestroyOwner(shell.renderer.Get());
        }
    }
    playing = false;
}

// Builds shells for a model ahead of time and lets the graphics prepare them, then throws them
// away. They stay in a local list, so a transition that starts during the wait neither poses nor
// destroys them.
Routine RodedSwordMetamorphosis::Rehearse(Handle<SceneObject> model) {
    if (!model || playing || !Shader::Find(kShader)) {
        co_return;
    }
    const std::vector<Shell> shells = Capture(*model, "Rehearsed steel");
    for (const Shell& shell : shells) {
        SetDissolve(*shell.renderer, kForming.At(Duration / 2), kPeakGlow);
        SetHidden(shell.renderer, true);
    }
    Graphics::Prepare(&Owner());
    co_await WaitUntil([] { return !Graphics::Preparing(); });
    for (const Shell& shell : shells) {
        DestroyOwner(shell.renderer.Get());
    }
}

void RodedSwordMetamorphosis::LateUpdate() {
    if (!playing) {
        return;
    }
    const auto* sword = Owner().GetComponent<OrnakSword>();
    const float age = Time::Now() - began;
    // A break or the fever cuts the transition short. The evolution updates first, so its rainbow
    // state is that of the current frame.
    if (sword && !sword->broken && !sword->Evolution().RainbowVisible() && age < Duration) {
        PoseAt(age);
    } else {
        Clear();
    }
}

std::vector<RodedSwordMetamorphosis::Shell> RodedSwordMetamorphosis::Capture(const SceneObject& model,
                                                                             std::string_view name) const {
    std::vector<Shell> shells;
    for (MeshRenderer* source : model.GetComponentsInChildren<MeshRenderer>()) {
        if (!source->Enabled() || !source->mesh || source->Name().starts_with("Outline")) {
            continue;
        }
        MeshRenderer& shell = CreateMeshObject(std::string(name), source->mesh, nullptr, &GetTransform());
        shell.Owner().SetLayer(source->Owner().Layer());
        shell.castShadows = false;
        shell.materials.clear();
        for (const std::shared_ptr<Material>& material : source->materials) {
            // A missing material keeps its empty slot, so that the rest stay at the same index as
            // on the source.
            shell.materials.push_back(material ? ShellMaterial(*material, source->Properties()) : nullptr);
        }
        Follow(shells.emplace_back(Shell{&shell, source}));
    }
    return shells;
}

void RodedSwordMetamorphosis::Follow(const Shell& shell) const {
    // The sources of the old shells go with the old model; such a shell keeps its last pose
    // relative to the sword.
    if (!shell.source) {
        return;
    }
    const Vector3 scale = shell.source->GetTransform().WorldScale();
    const Vector3 own = GetTransform().WorldScale();
    shell.renderer->GetTransform().SetPose(shell.source->GetTransform().GetPose());
    // The shell hangs under the sword, so the sword's scale is divided out: a source at 0.5 under
    // a sword at 2 needs a local 0.25.
    shell.renderer->GetTransform().SetLocalScale({scale.x / own.x, scale.y / own.y, scale.z / own.z});
}

// At 0.17 seconds the old shells are half dissolved and the new ones have barely begun, while both
// share one glow that fades from its peak. The old ones are not made to follow, as their sources
// have been replaced.
void RodedSwordMetamorphosis::PoseAt(float age) const {
    const float glow = kPeakGlow * (1 - kCooling.At(age));
    for (const Shell& shell : oldShapes) {
        SetDissolve(*shell.renderer, 1 - kVanishing.At(age), glow);
    }
    for (const Shell& shell : newShapes) {
        Follow(shell);
        SetDissolve(*shell.renderer, kForming.At(age), glow);
    }
    for (const Handle<Renderer> effect : arrivingEffects) {
        SetHidden(effect, age < kEffectsArrive);
    }
}

}  // namespace Quorvane
