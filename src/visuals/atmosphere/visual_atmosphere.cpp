/*
 * Layers a post-processing volume, tinted lamps, a reflection probe, a haze quad and ash particles
 * over the workshop, with all that it creates under one root that is shown, hidden and destroyed
 * as a whole. Initialize builds it and listens for strikes; until then LateUpdate does nothing. A
 * great success sets `strikeAge` to zero, and LateUpdate turns that age and the fever's envelope
 * into lens distortion, colour fringes and bloom. The lamp colours and the camera's colour texture
 * request lie outside the root, so their former values are kept and put back in OnDestroy.
 */
#include "visuals/atmosphere/visual_atmosphere.h"

#include "engine/core/data/record.h"
#include "engine/core/profile.h"
#include "engine/core/time.h"
#include "engine/effects/particle_system.h"
#include "engine/input/application.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/scene_object.h"
#include "look/scene_look.h"
#include "look/visual_registration.h"
#include "visuals/feedback/fever_presentation.h"
#include "workshop/first_person.h"

namespace Quorvane {
namespace {

constexpr float kVolumePriority = 35;
constexpr float kBloom = 0.34f;
constexpr float kAnimeBloom = 0.12f;

// At quarter resolution, in at most this many steps.
constexpr int kReducedBloomSteps = 4;

// By the cut at 0.24 seconds the decay has brought the kick down to about 0.01, so that it ends
// without a visible step.
constexpr float kKickSeconds = 0.24f;
constexpr float kKickRise = 0.055f;
constexpr float kKickDecay = 19;

// While the lens is bent, it is zoomed in just enough to hide the picture's edges.
constexpr float kBentLensScale = 1.015f;

// Lamps are matched by their exact names, so renaming one in the scene leaves it with its own
// colour.
constexpr std::array<std::pair<std::string_view, Color>, 4> kLampColors{{
    {"Iron rim from window", {0.43f, 0.55f, 0.52f}},
    {"Cool room bounce", {0.49f, 0.54f, 0.51f}},
    {"Work lamp pool", {1, 0.78f, 0.51f}},
    {"Exchange practical", {0.76f, 0.79f, 0.65f}},
}};

}  // namespace

void RodedVisualAtmosphere::Initialize(Workshop& owner) {
    room = &owner;
    fever = Owner().GetComponent<RodedFeverPresentation>();
    strikes = owner.StrikeResolved.Subscribe([this](const RodedStrikeResult& result) {
        if (result.outcome == RodedOutcome::GreatSuccess) {
            strikeAge = 0;
        }
    });
    root = &CreateObject("Presentation / worn forge light", &GetTransform()).GetTransform();
    previousColorTexture = std::exchange(owner.view->requestsColorTexture, true);
    AddVolume();
    RetintLamps();
    AddReflection();
    AddHeatShimmer();
    AddAshPlume();
}

void RodedVisualAtmosphere::AddVolume() {
    const bool anime = ReroroSceneLook::AnimeEnabledForCamera(room->view.Get());
    baseBloom = anime ? kAnimeBloom : kBloom;
    // The brightest bloom already in the scene sets the least base: with 0.5 there the base is
    // 0.5, with 0.1 it stays at this volume's own. The search runs before the new volume is added,
    // so that it does not find itself.
    for (const Volume* other : FindComponents<Volume>()) {
        baseBloom = std::max(baseBloom, other->sharedProfile ? other->sharedProfile->bloom.intensity.value_or(0) : 0);
    }
    volume = &root->Owner().AddComponent<Volume>();
    volume->priority = kVolumePriority;
    volume->sharedProfile = Resources::Load<VolumeProfile>("Zerur/AtmosphereProfile");

    VolumeProfile& profile = volume->OwnProfile();
    profile.splitToning = {Color{0.483f, 0.503f, 0.496f}, Color{0.518f, 0.505f, 0.482f}, 5.0f};
    profile.filmGrain = {anime ? 0 : 0.25f, 0.72f};
    profile.vignette = {anime ? 0.08f : 0.25f, 0.68f};
    // A machine with a touch screen is taken for a tablet or a small laptop, which the full bloom would slow down.
    if (Profile::Current().IsPhone() || Application::HasTouchScreen()) {
        profile.bloom.downscale = profile.bloom.maxIterations = kReducedBloomSteps;
    }
}

void RodedVisualAtmosphere::RetintLamps() {
    for (Light* lamp : FindComponents<Light>()) {
        for (const auto& [name, color] : kLampColors) {
            if (lamp->Name() == name) {
                originalLampColors.emplace_back(lamp, std::exchange(lamp->color, color));
            }
        }
    }
}

void RodedVisualAtmosphere::AddReflection() const {
    std::shared_ptr<Texture> cubeMap = Resources::Load<Texture>("Zerur/WorkshopReflection");
    if (!cubeMap) {
        return;
    }
    auto& probe =
        CreateObject("Baked room reflection / static environment only", root.Get()).AddComponent<ReflectionProbe>();
    probe.GetTransform().SetPosition({0, 1.65f, 0});
    probe.cubeMap = std::move(cubeMap);
    probe.size = {6.5f, 5, 6.5f};
    probe.boxProjection = true;
    probe.blendDistance = 0.5f;
    probe.intensity = 0.32f;
    probe.importance = 2;
}

void RodedVisualAtmosphere::AddHeatShimmer() const {
    std::shared_ptr<Material> haze = Material::Create("Zerur/FurnaceHaze", "Local furnace air / runtime");
    if (!haze) {
        return;
    }
    MeshRenderer& quad = RodedVisualRegistration::CreatePrimitive(Primitive::Quad, root.Get());
    quad.Owner().SetName("Heat shimmer / furnace mouth only");
    quad.SetMaterial(std::move(haze));
    quad.castShadows = quad.receiveShadows = false;

    const Vector3 mouth = room->furnaceMouth->Position();
    // Flattened, so that the quad stands upright even if the two points differ in height.
    const Vector3 outward = ProjectOnPlane(mouth - room->furnaceInside->Position(), kUp).Normalized();
    quad.GetTransform().SetPose({mouth - outward * 0.13f + kUp * 0.12f, Quaternion::LookRotation(outward)});
    quad.GetTransform().SetLocalScale({0.74f, 0.83f, 1});
}

void RodedVisualAtmosphere::AddAshPlume() const {
    const std::shared_ptr<Material> air = Resources::Load<Material>("Zerur/FurnaceAir");
    if (!air || !air->shader) {
        return;
    }
    // Three a second that live at most 2.5 seconds make about 8 at once, well within the capacity.
    const ParticleSettings ash{.capacity = 16,
                               .rate = 3,
                               .emitter = {.box = {0.35f, 0.12f, 0.18f}},
                               .lifetime = {1.5f, 2.5f},
                               .speed = 0.06f,
                               .size = {0.06f, 0.16f},
                               .angle = {0, 360},
                               .color = {0.36f, 0.26f, 0.17f, 0.07f},
                               .drift = kUp * 0.15f,
                               .colorOverLife = {.alpha = {{{0, 0}, {0.25f, 1}, {1, 0}}}}};
    CreateParticles("Furnace / slow ash plume", ash, air, root.Get())
        .GetTransform()
        .SetPosition(room->furnaceMouth->Position() + kUp * 0.1f);
}

void RodedVisualAtmosphere::LateUpdate() {
    if (!room) {
        return;
    }
    // It starts at infinity and stays there when time is added, so nothing kicks before the first
    // great success.
    strikeAge += Time::Delta();
    const bool atWork = room->player->Working() && !room->RunComplete() && room->OnAnvil();
    // The sine rises to 1 within 0.055 seconds while the exponential already falls, so the kick
    // peaks at about 0.43 after 0.034 seconds and is down to 0.15 after 0.1.
    const float kick = atWork && strikeAge < kKickSeconds
                           ? std::exp(-kKickDecay * strikeAge) * std::sin(Clamp01(strikeAge / kKickRise) * kPi / 2)
                           : 0;
    const float heat = atWork && fever ? fever->Envelope() : 0;
    // Swings between 0.44 and 1 times the heat. Heat is above zero only where `fever` exists, so
    // the handle is not followed otherwise.
    const float breath = heat > 0 ? heat * (0.72f + 0.28f * std::sin(32 * fever->VisualAge())) : 0;

    VolumeProfile& profile = volume->OwnProfile();
    profile.lensDistortion.intensity = -0.045f * kick - 0.025f * breath;
    // The sum is what is compared, so either effect alone can bring the zoom.
    profile.lensDistortion.scale = kick + heat > 0.001f ? kBentLensScale : 1;
    profile.chromaticAberration.intensity = 0.09f * kick + 0.065f * breath;
    // Follows the steady heat, not the breath, so the glow does not throb with the lens.
    profile.bloom.intensity = baseBloom + 0.22f * kick + 0.19f * heat;
}

// Enabling can come before Initialize has made the root.
void RodedVisualAtmosphere::ShowRoot(bool shown) const {
    if (root) {
        root->Owner().SetActive(shown);
    }
}

void RodedVisualAtmosphere::OnDestroy() {
    if (room && room->view) {
        room->view->requestsColorTexture = previousColorTexture;
    }
    for (const auto& [lamp, color] : originalLampColors) {
        if (lamp) {
            lamp->color = color;
        }
    }
    DestroyOwner(root.Get());
}

}  // namespace Quorvane
