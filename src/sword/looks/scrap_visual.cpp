/*
 * Replaces a sword's look with a heap of broken pieces. Warm makes the mesh and materials shared
 * by all swords, Prepare gives one sword its own inactive object and collider, and Build hides
 * what was showing and brings that object out. Build calls Prepare, which calls Warm, so either
 * may be done ahead of time or left to Build.
 */
#include "sword/looks/scrap_visual.h"

#include "engine/effects/particle_system.h"
#include "look/scene_look.h"
#include "sword/form/sword_evolution.h"
#include "sword/looks/scrap_mesh.h"
#include "sword/looks/surface_values.h"
#include "sword/sword.h"

namespace Quorvane {
namespace {

constexpr std::string_view kShader = "Quorvane/ReroroSurface";

struct Stuff {
    const char* name;
    Color color;
    float metallic;
    float smoothness;
};

/// In the order of the submeshes.
constexpr std::array<Stuff, 3> kStuffs{{
    {"Salvage / oxidized steel", {0.19f, 0.21f, 0.22f}, 0.76f, 0.24f},
    {"Salvage / newly fractured bevel", {0.48f, 0.49f, 0.46f}, 0.76f, 0.36f},
    {"Salvage / worn leather and oxide", {0.16f, 0.075f, 0.032f}, 0.05f, 0.15f},
}};

// Also the mark that Warm has run. Reset must clear the materials with it, because Warm appends to
// them.
std::shared_ptr<Mesh> fragment;
std::vector<std::shared_ptr<Material>> sharedMaterials;

std::shared_ptr<Material> MaterialOf(const Stuff& stuff) {
    std::shared_ptr<Material> material = Material::Lit(stuff.color, stuff.name);
    // Without this shader the material stays lit, and still takes the two values below.
    if (std::shared_ptr<Shader> illustrated = Shader::Find(kShader)) {
        material->shader = std::move(illustrated);
    }
    material->SetFloat(SurfaceValues::kMetallic, stuff.metallic);
    material->SetFloat(SurfaceValues::kSmoothness, stuff.smoothness);
    return material;
}

}  // namespace

void RodedScrapVisual::Warm() {
    if (fragment) {
        return;
    }
    fragment = std::make_shared<Mesh>(ScrapMesh(), "Broken sword / beveled salvage");
    std::ranges::transform(kStuffs, std::back_inserter(sharedMaterials), MaterialOf);
}

void RodedScrapVisual::Reset() {
    fragment.reset();
    sharedMaterials.clear();
}

void RodedScrapVisual::Prepare(OrnakSword& sword) {
    if (pieces) {
        return;
    }
    Warm();
    pieces = &CreateMeshObject("Broken steel receipt", fragment, nullptr, &GetTransform());
    pieces->materials = sharedMaterials;
    pieces->Owner().SetActive(false);
    // On the pieces' own object, the collider comes and goes with them.
    auto& box = pieces->Owner().AddComponent<BoxCollider>();
    box.SetBox(fragment->LocalBounds());
    sword.AdoptCollider(box);
}

void RodedScrapVisual::Build(OrnakSword& sword) {
    sword.FreezeAppearance();
    if (SceneObject* model = sword.Evolution().Current()) {
        model->SetActive(false);
    }
    Owner().ForEachComponentInChildren<ParticleSystem>(Search::ActiveOnly,
                                                       [](ParticleSystem& particles) { particles.StopAndClear(); });
    // Done while the pieces are inactive or not yet made, so that they are not hidden too.
    replaced.Hide(Owner(), Search::ActiveOnly);
    Prepare(sword);
    // If Build runs again while the pieces show, Hide has just switched them off.
    pieces->SetEnabled(true);
    pieces->Owner().SetActive(true);
    ReroroSceneLook::RegisterVisual(Pieces());
}

void RodedScrapVisual::RemovePieces() {
    if (pieces) {
        pieces->Owner().SetActive(false);
    }
    replaced.Restore();
}

}  // namespace Quorvane
