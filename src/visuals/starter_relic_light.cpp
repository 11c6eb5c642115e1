/*
 * Builds a wheel of rays with a small light for up to three shop slots, and keeps each behind its
 * relic as seen from the camera. Begin clears what an earlier call left, makes the wheels and
 * plays the sound; LateUpdate then turns them until the campaign no longer has a starter relic
 * pending, and Clear removes them. A set `room` is what marks the effect as running.
 */
#include "visuals/starter_relic_light.h"

#include "engine/core/io/resources.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "model/run/campaign.h"
#include "sound/audio.h"
#include "sound/audio_gain.h"
#include "visuals/discard.h"
#include "workshop/item_slot.h"
#include "workshop/workshop.h"

namespace Quorvane {
namespace {

constexpr int kRays = 8;
constexpr float kLongRay = 0.44f;
constexpr float kShortRay = 0.3f;
constexpr Color kRootColor{2.5f, 1.7f, 0.65f, 0.42f};
constexpr Color kWaistColor{2.5f, 1.8f, 0.85f, 0.18f};

constexpr float kBehindRelic = 0.065f;
constexpr float kTurnRate = 17;
constexpr float kTurnApart = 23;
constexpr float kOpenSeconds = 0.5f;
constexpr float kOpenApart = 0.12f;

// Adds six vertices: the root, three at the tip (root + 1 to 3) and two at the waist (root + 4 and
// 5). The triangles rely on that order. The tip's alpha is 0, so the ray fades out along its
// length.
void AddRay(MeshData& mesh, float degrees, float length) {
    const Quaternion turn = Quaternion::Euler(0, 0, degrees);
    const std::uint32_t root = mesh.VertexCount();
    const auto add = [&](float along, float aside, Color color) {
        mesh.positions.push_back(turn * Vector3{along, aside, 0});
        mesh.colors.push_back(color);
    };
    add(0.045f, 0, kRootColor);
    for (const float aside : {-0.07f, 0.0f, 0.07f}) {
        add(length, aside, kWaistColor.WithAlpha(0));
    }
    for (const float aside : {-0.032f, 0.032f}) {
        add(0.45f * length, aside, kWaistColor);
    }
    mesh.AddTriangle(root, root + 4, root + 5);
    mesh.AddTriangle(root + 4, root + 1, root + 2);
    mesh.AddTriangle(root + 4, root + 2, root + 5);
    mesh.AddTriangle(root + 5, root + 2, root + 3);
}

std::shared_ptr<Mesh> MakeRays() {
    MeshData mesh;
    for (int i = 0; i < kRays; ++i) {
        // The rays stand 45 degrees apart, with the long ones at 0, 90, 180 and 270.
        AddRay(mesh, 360.0f * static_cast<float>(i) / kRays, i % 2 == 0 ? kLongRay : kShortRay);
    }
    return std::make_shared<Mesh>(std::move(mesh), "Starter relic / eight paper sunrays");
}

void AddSpotlight(Transform& burst) {
    auto& light = CreateObject("Warm gift spotlight", &burst).AddComponent<Light>();
    light.range = 0.65f;
    light.intensity = 0.7f;
    light.color = {1, 0.74f, 0.35f};
}

Vector3 MiddleOfRelic(const OrnakItemSlot& slot) {
    // Takes the centre of the bounds of the model's active renderers together; with none, the
    // slot's own position stands in.
    std::optional<Bounds> bounds;
    if (const SceneObject* model = slot.ItemVisual()) {
        model->ForEachComponentInChildren<Renderer>(Search::ActiveOnly,
                                                    [&](const Renderer& part) { Include(bounds, part.WorldBounds()); });
    }
    return bounds ? bounds->center : slot.GetTransform().Position();
}

}  // namespace

void RodedStarterRelicLight::Begin(Workshop& owner) {
    // Has to come before `room` is set, because Clear empties it.
    Clear();
    room = &owner;
    age = 0;
    const std::shared_ptr<Material> material = Material::Create("Zerur/StarterRelicRays");
    const std::shared_ptr<Mesh> rays = MakeRays();
    // Fills `bursts` from the front, which LateUpdate relies on when it stops at the first empty
    // one.
    for (int i = 0; i < std::min(std::ssize(bursts), std::ssize(owner.shopSlots)); ++i) {
        const std::string name = "Starter gift / light rays " + std::to_string(i);
        bursts[i] = &CreateMeshObject(name, rays, material, &owner.GetTransform()).GetTransform();
        AddSpotlight(*bursts[i]);
    }
    PlayReveal();
}

// The wheels share their material, so that a picture draws them as one, which the driver compiles apart from a wheel
// drawn alone.
void RodedStarterRelicLight::Rehearse(Transform& parent) {
    const std::shared_ptr<Mesh> rays = MakeRays();
    const std::shared_ptr<Material> shared = Material::Create("Zerur/StarterRelicRays");
    // These wheels are not kept in `bursts`, so Clear does not remove them.
    for (const std::shared_ptr<Material>& material : {shared, shared, Material::Create("Zerur/StarterRelicRays")}) {
        CreateMeshObject("Starter gift / rehearsed rays", rays, material, &parent);
    }
}

void RodedStarterRelicLight::PlayReveal() {
    reveal = &RodedAudioRegistration::AddRodedAudioSource("Starter gift / airy reveal", room->GetTransform());
    reveal->volume = 0.65f;
    reveal->clip = Resources::Load<AudioClip>("Zerur/Audio/Discovery/StarterGift");
    reveal->Play();
    if (room->sound) {
        room->sound->DuckAmbience(1.4f, 0.65f);
    }
}

void RodedStarterRelicLight::Clear() {
    // LateUpdate calls this on every pass while nothing is shown, so it has to bear being run on
    // empty handles.
    room = nullptr;
    std::ranges::for_each(bursts, Discard<Transform>);
    Discard(reveal);
}

void RodedStarterRelicLight::LateUpdate() {
    if (!room || !room->Campaign().StarterRelicPending()) {
        Clear();
        return;
    }
    age += Time::Delta();
    for (int i = 0; i < std::ssize(bursts) && bursts[i]; ++i) {
        Turn(i);
    }
}

void RodedStarterRelicLight::Turn(int index) const {
    const auto order = static_cast<float>(index);
    const Vector3 relic = MiddleOfRelic(*room->shopSlots[index]);
    const Vector3 toEye = (room->view->GetTransform().Position() - relic).Normalized();
    const Quaternion roll = Quaternion::Euler(0, 0, kTurnRate * age + kTurnApart * order);
    // Each wheel opens 0.12 seconds after the one before: the third waits until 0.24 and is fully
    // open at 0.74. Until its turn the clamp holds its scale at 0.
    const float opened = Clamp01((age - kOpenApart * order) / kOpenSeconds);
    // The step away from the eye puts the wheel behind the relic. The roll is applied first, about
    // the wheel's own axis, so it spins while it faces the camera.
    bursts[index]->SetPose({relic - toEye * kBehindRelic, Quaternion::LookRotation(toEye) * roll});
    bursts[index]->SetLocalScale(Vector3::Uniform(opened * (1 + 0.07f * std::sin(3 * age + order))));
}

}  // namespace Quorvane
