/*
 * Switches a scene between its original and its illustrated look, and tells the shaders, camera by
 * camera, whether to draw the look. Applying sets the volume profile, camera background and key
 * light, then walks the renderers to swap materials and collect the solid ones for outlines;
 * Restore undoes this as a whole. Changes in the scene are merely noted, as a rescan, a prune or a
 * pending root, and RefreshRenderers works them off later. The static functions act through
 * `current`, the component on which ApplyNow last took effect.
 */
#include "look/scene_look.h"

#include <algorithm>

#include "engine/core/strings/utf8.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/volume.h"
#include "engine/scene/world.h"

namespace Quorvane::inline Art {
namespace {

constexpr int kInterfaceLayer = 5;
constexpr Color kInk = Color::FromBytes(36, 60, 55);

// As a share of the picture's height.
constexpr float kInkThickness = 0.0022f;

Handle<ReroroSceneLook> current;
std::vector<Handle<const Camera>> previewCameras;

// Decides which materials earn their renderer an outline. Anything from the cut-out queue upwards
// is out. Ink, unlit and text materials are told by parts of their names, so renaming a material
// or a shader can change what is outlined.
bool IsSolid(const Material& material) {
    const std::string_view shader = material.ShaderName();
    return material.Queue() < RenderQueue::kCutout && !Utf8::ContainsIgnoringCase(material.name, "INK") &&
           shader != "Quorvane/DorezoDragonEyeSurface" && !Utf8::Contains(shader, "Unlit") &&
           !Utf8::Contains(shader, "Text") && material.GetFloat("_Unlit") < 0.5f;
}

void PublishSwitches(bool look, bool anime) {
    Graphics::Globals().SetFloat("_RodedReroroEnabled", look ? 1 : 0);
    Graphics::Globals().SetFloat("_RodedAnimeEnabled", anime ? 1 : 0);
}

}  // namespace

bool ReroroSceneLook::EnabledForCamera(const Camera* camera) {
    if (!current || !current->ActiveAndEnabled() || !current->lookEnabled || !camera) {
        return false;
    }
    return camera->kind == Camera::Kind::Game ||
           (camera->kind == Camera::Kind::Preview && std::ranges::count(previewCameras, Handle(camera)) > 0);
}

bool ReroroSceneLook::AnimeEnabledForCamera(const Camera* camera) {
    return EnabledForCamera(camera) && current->animeLighting;
}

bool ReroroSceneLook::OutlineEnabledForCamera(const Camera* camera) {
    return EnabledForCamera(camera) && current->outlines;
}

void ReroroSceneLook::RegisterPreviewCamera(const Camera* camera) {
    // Unregistering first keeps a camera from being listed twice, and also drops entries whose
    // camera is gone. A null camera does only the latter.
    UnregisterPreviewCamera(camera);
    if (camera) {
        previewCameras.emplace_back(camera);
    }
}

void ReroroSceneLook::UnregisterPreviewCamera(const Camera* camera) {
    std::erase_if(previewCameras, [&](Handle<const Camera> known) { return !known || known == camera; });
}

const ReroroSceneLook::RendererSet& ReroroSceneLook::GetOutlineRenderers(const Camera* camera) {
    static const RendererSet empty;
    if (!OutlineEnabledForCamera(camera)) {
        return empty;
    }
    // The caller gets a reference to the live set, not a copy: later refreshes and Restore change
    // it, so it should be fetched anew for each use.
    current->RefreshRenderers();
    return current->renderers;
}

void ReroroSceneLook::RegisterVisual(const SceneObject* root) {
    // While the look is off nothing need be noted: switching it on scans the whole scene.
    if (!current || !current->applied) {
        return;
    }
    if (!root) {
        // The clearing waits for the next refresh, so many departures in one frame cost a single
        // pass.
        current->pruneRequested = true;
    } else if (std::ranges::count(current->pendingVisuals, Handle(root)) == 0) {
        current->pendingVisuals.emplace_back(root);
    }
}

void ReroroSceneLook::ApplyNow() {
    if (!ActiveAndEnabled()) {
        return;
    }
    current = this;
    if (!lookEnabled) {
        Restore();
        return;
    }
    // Pairs go by position, and the surplus of a longer list is ignored. This must precede the
    // refresh below, or RegisterRenderer would ask for replacements before the prepared ones are
    // known.
    for (std::size_t i = 0; i < std::min(sourceFallbackMaterials.size(), adaptedFallbackMaterials.size()); ++i) {
        swaps.Pair(sourceFallbackMaterials[i], adaptedFallbackMaterials[i]);
    }
    if (volume && reroroProfile) {
        volume->sharedProfile = reroroProfile;
    }
    if (gameplayCamera) {
        gameplayCamera->background = kBlack;
        gameplayCamera->clear = Camera::Clear::SolidColor;
    }
    if (keyLight) {
        keyLight->SetEnabled(true);
    }
    // From here on RegisterVisual takes notes, and LateUpdate sees no difference left to act on.
    applied = true;
    RefreshRenderers();
}

void ReroroSceneLook::Restore() {
    if (volume && originalProfile) {
        volume->sharedProfile = originalProfile;
    }
    if (gameplayCamera) {
        gameplayCamera->background = originalCameraBackground;
        gameplayCamera->clear = originalCameraClearFlags;
    }
    if (keyLight) {
        keyLight->SetEnabled(false);
    }
    swaps.UndoAll();
    renderers.clear();
    pendingVisuals.clear();
    // The set is now empty and the materials are the originals again, so only a full scan can
    // bring the look back. Without this request, switching it on again would find no renderers but
    // newly registered ones.
    rescanRequested = true;
    applied = false;
}

// Works off what has been noted, and costs little when nothing has. Each request is cleared as it
// is read. A pending root that the full scan has just covered is walked again, but the set ignores
// repeats.
void ReroroSceneLook::RefreshRenderers() {
    if (std::exchange(rescanRequested, false)) {
        renderers.clear();
        ++fullScans;
        for (Renderer* renderer : FindComponents<Renderer>(Search::IncludeInactive)) {
            RegisterRenderer(*renderer);
        }
    }
    if (std::exchange(pruneRequested, false)) {
        std::erase_if(renderers, [](Handle<const Renderer> renderer) { return !renderer; });
        swaps.ForgetUnused();
    }
    for (const Handle<const SceneObject> root : pendingVisuals) {
        // The root may have been destroyed or taken out of the scene since it was noted.
        if (root && root->InScene()) {
            ++visualRegistrations;
            root->ForEachComponentInChildren<Renderer>(Search::IncludeInactive,
                                                       [&](Renderer& renderer) { RegisterRenderer(renderer); });
        }
    }
    pendingVisuals.clear();
}

void ReroroSceneLook::OnEnable() {
    rescanRequested = true;
    // A loaded scene only asks for a scan, which the next LateUpdate or camera carries out. The
    // switches go off after each camera, so that nothing drawn between cameras takes on the look.
    subscriptions = {World::Current().SceneLoaded.Subscribe([this] { rescanRequested = true; }),
                     Graphics::BeforeCamera().Subscribe([this](const Camera& camera) { BeginCamera(camera); }),
                     Graphics::AfterCamera().Subscribe([](const Camera&) { PublishSwitches(false, false); })};
    ApplyNow();
}

void ReroroSceneLook::LateUpdate() {
    // `lookEnabled` is a plain field that can be set from anywhere, so a change is noticed by
    // comparing it with `applied`. ApplyNow handles both directions and leaves the two equal.
    if (lookEnabled != applied) {
        ApplyNow();
    } else if (lookEnabled) {
        RefreshRenderers();
    }
}

void ReroroSceneLook::OnDisable() {
    subscriptions = {};
    Restore();
    // Another component may have become `current` in the meantime, and must then stay so.
    if (current == this) {
        current = nullptr;
    }
    PublishSwitches(false, false);
}

// One that is disabled or inactive is registered too: a form is hidden while it takes shape, and needs its ink after.
void ReroroSceneLook::RegisterRenderer(Renderer& renderer) {
    // These are left alone entirely: they get neither new materials nor ink.
    if (renderer.forcedOff || !dynamic_cast<MeshRenderer*>(&renderer) || renderer.Owner().Layer() == kInterfaceLayer) {
        return;
    }
    // This governs the swapping alone. Renderers under a KeepsOwnMaterials can still be outlined,
    // and without a fallback shader even the prepared replacements go unused.
    const bool adapts = fallbackShader && !renderer.Owner().GetComponentInParents<KeepsOwnMaterials>();
    for (std::shared_ptr<Material>& material : renderer.materials) {
        if (!material || !material->shader) {
            continue;
        }
        if (adapts && material->ShaderName() == kLitShader) {
            // The reference writes the replacement into the renderer itself, and the test below
            // then judges the replacement, not the source. One solid material is enough to list
            // the renderer.
            material = swaps.Replacement(material, fallbackShader);
        }
        if (IsSolid(*material)) {
            renderers.insert(&renderer);
        }
    }
}

void ReroroSceneLook::BeginCamera(const Camera& camera) {
    // Published for cameras without the look as well, so that they are drawn with both switches
    // off.
    PublishSwitches(EnabledForCamera(&camera), AnimeEnabledForCamera(&camera));
    if (!EnabledForCamera(&camera)) {
        return;
    }
    PropertyBlock& globals = Graphics::Globals();
    globals.SetFloat("_RodedAnimeTextureDetail", animeTextureDetail);
    globals.SetFloat("_RodedAnimeExposure", animeExposure);
    globals.SetFloat("_RodedAnimeColorLift", animeColorLift);
    // Normalised here, so the field may have any length but zero: the default (3, 6, -5) becomes
    // about (0.36, 0.72, -0.60).
    globals.SetVector("_ReroroLightDirection", sunDirection.Normalized(), 0);
    globals.SetFloat("_ReroroAmbient", ambientIrradiance);
    globals.SetFloat("_ReroroKeyStrength", keyStrength);
    globals.SetFloat("_ReroroShadowStrength", shadowStrength);
    globals.SetFloat("_ReroroReceiveShadows", receiveShadows ? 1 : 0);
    globals.SetColor("_ReroroOutlineColor", kInk);
    // In a picture 1080 pixels high this comes to about 2.4 pixels.
    globals.SetFloat("_ReroroOutlineThickness", kInkThickness);
    // Catches visuals registered after LateUpdate, so that they appear correctly in this very
    // picture.
    RefreshRenderers();
}

}  // namespace Quorvane::inline Art
