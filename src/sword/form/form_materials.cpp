/*
 * Swaps the lit materials of a displayed form for copies, then shows heat, damage and bursts
 * through the property block of each renderer, not through the copies. The constructor records
 * every surface with its untouched colours, and `Show` computes each tint from those, so tints
 * never build up. `Cover` puts one material over all surfaces until the next `Show` puts the
 * copies back. `shown` and `covered` remember the last state, so that repeated calls cost little.
 */
#include "sword/form/form_materials.h"

#include <map>

#include "sword/looks/metal_finish.h"
#include "sword/looks/surface_values.h"

namespace Quorvane {
namespace {

using namespace SurfaceValues;

constexpr std::string_view kWeaponSurface = "Quorvane/WeaponSurface";

/// The shaders whose materials take heat, damage and fever. Any other is an effect's, and is left alone.
struct LitShader {
    std::string_view name;
    // When set, the copy keeps its finish and emission colour as they are; otherwise `LitCopy`
    // runs the metal finish over it.
    bool ownFinish;
};
constexpr std::array<LitShader, 5> kLitShaders{{
    {"Engine/Lit", false},
    {"Quorvane/WorldTree/LivingSurface", false},
    {"Quorvane/CitadelSurface", true},
    {"Quorvane/SeafoodSurface", true},
    {kWeaponSurface, true},
}};

constexpr Color kDullHeat{1, 0.045f, 0.006f};
constexpr Color kFullHeat{1, 0.32f, 0.045f};
constexpr float kHeatTint = 0.32f;
constexpr float kHeatEmission = 2.6f;
constexpr float kLivingHeat = 0.5f;
constexpr float kDamagedColor = 0.66f;
constexpr float kDamagedEmission = 0.2f;

const PropertyName kRodedHeat = "_RodedHeat";

std::shared_ptr<Material> LitCopy(const Material& source, bool ownFinish) {
    std::shared_ptr<Material> copy = source.Copy();
    if (!ownFinish) {
        if (!source.HasKeyword(kEmissionKeyword)) {
            // The emission keyword is switched on below for every copy. A source that had it off
            // may still hold an emission colour, which would then start to glow, so it is
            // blackened first.
            copy->SetColor(kEmissionColor, kBlack);
        }
        RodedMetalFinish::Configure(*copy);
    }
    copy->SetKeyword(kEmissionKeyword, true);
    return copy;
}

}  // namespace

FormMaterials::FormMaterials(const ShownForm& form)
    : rigged(!form.rigs.empty()),
      living(std::ranges::any_of(form.rigs, [](Handle<FormRig> rig) { return rig->IsLiving(); })) {
    // Renderers that shared a material go on sharing one copy, since the copies are keyed by their
    // source.
    std::map<std::shared_ptr<Material>, std::shared_ptr<Material>> litCopies;
    form.model->ForEachComponentInChildren<MeshRenderer>(Search::IncludeInactive, [&](MeshRenderer& renderer) {
        const std::shared_ptr<Material> source = renderer.GetMaterial();
        // A renderer without a material searches for an empty name, which matches no entry, and is
        // skipped.
        const auto* shader = std::ranges::find(kLitShaders, source ? source->ShaderName() : "", &LitShader::name);
        if (shader == kLitShaders.end()) {
            return;
        }
        std::shared_ptr<Material>& copy = litCopies[source];
        if (!copy) {
            copy = LitCopy(*source, shader->ownFinish || living);
        }
        renderer.SetMaterial(copy);
        surfaces.push_back({&renderer, copy, copy->GetColor(kBaseColor), copy->GetColor(kEmissionColor),
                            RodedMetalFinish::IsMetal(*copy)});
    });
}

void FormMaterials::Show(const Look& look) {
    if (shown == look) {
        return;
    }
    for (const Surface& surface : surfaces) {
        if (covered) {
            surface.renderer->SetMaterial(surface.copy);
        }
        Tint(surface, look);
    }
    covered = false;
    shown = look;
}

void FormMaterials::Cover(const std::shared_ptr<Material>& material) {
    // Forgetting the look makes the next `Show` differ from it, so that the copies return even if
    // the look itself is the same as before the cover.
    shown.reset();
    if (!std::exchange(covered, true)) {
        for (const Surface& surface : surfaces) {
            surface.renderer->SetMaterial(material);
        }
    }
}

// At heat 0.5 on metal, `hot` is halfway between the two heat colours, about (1, 0.18, 0.03). The
// base colour moves 16% of the way to it, and 1.3 times `hot` is added to the emission.
void FormMaterials::Tint(const Surface& surface, const Look& look) const {
    PropertyBlock& block = surface.renderer->Properties();
    const float heat = surface.hot ? look.heat : 0;

    // A rig keeps values of its own in the same block.
    if (!rigged && heat == 0 && !look.damaged && surface.copy->ShaderName() == kWeaponSurface) {
        // With no heat or damage, the copy's own colours are already right. A burst is not tested
        // because it comes from a rig, and this form has none.
        block.Clear();
        return;
    }
    if (living) {
        // Takes the heat of the look itself, so a living form's shader hears of it even on
        // surfaces that are not metal.
        block.SetFloat(kRodedHeat, kLivingHeat * look.heat);
    }
    const Color hot = Lerp(kDullHeat, kFullHeat, heat);
    const Color emission = surface.emission * (1 + look.burst) * (look.damaged ? kDamagedEmission : 1);
    block.SetColor(kBaseColor, Lerp(surface.color * (look.damaged ? kDamagedColor : 1), hot, kHeatTint * heat));
    block.SetColor(kEmissionColor, emission + hot * kHeatEmission * heat);
}

}  // namespace Quorvane
