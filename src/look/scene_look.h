#pragma once

#include <unordered_set>

#include "engine/core/event.h"
#include "engine/render/camera.h"
#include "look/material_swaps.h"

namespace Engine {
class Light;
class Renderer;
class Volume;
struct VolumeProfile;
}  // namespace Engine

namespace Quorvane::inline Art {

/// A component that derives from this, as the sword does, keeps the standard lit materials of all below it.
class KeepsOwnMaterials {
public:
    virtual ~KeepsOwnMaterials() = default;
};

/// The illustrated style of a scene, switched on and off as a whole. While it is on, it lights the scenery through the
/// fallback shader and keeps the list of the solid renderers that get ink.
class ReroroSceneLook final : public Component {
public:
    using RendererSet = std::unordered_set<Handle<const Renderer>>;

    static constexpr int kPriority = -850;

    bool lookEnabled = true;
    bool outlines = true;

    /// Hard bands of light, with edge detection in the place of ink hulls.
    bool animeLighting = false;
    float animeTextureDetail = 0.12f;
    float animeExposure = 1.15f;
    float animeColorLift = 0.78f;

    /// Towards the light. The key light should shine the opposite way, or its shadows will not fit.
    Vector3 sunDirection{3, 6, -5};
    float ambientIrradiance = 0.75f;
    float keyStrength = 0.88f;
    float shadowStrength = 0.55f;
    bool receiveShadows = true;

    Handle<Camera> gameplayCamera;
    Handle<Light> keyLight;
    Handle<Volume> volume;
    std::shared_ptr<VolumeProfile> originalProfile;
    std::shared_ptr<VolumeProfile> reroroProfile;
    Color originalCameraBackground = kBlack;
    Camera::Clear originalCameraClearFlags = Camera::Clear::SolidColor;

    /// Takes the place of the standard lit shader, in every material that has no prepared replacement in these pairs.
    std::shared_ptr<Shader> fallbackShader;
    std::vector<std::shared_ptr<Material>> sourceFallbackMaterials;
    std::vector<std::shared_ptr<Material>> adaptedFallbackMaterials;
    ENGINE_FIELDS(ReroroSceneLook, lookEnabled, outlines, animeLighting, animeTextureDetail, animeExposure,
                  animeColorLift, sunDirection, ambientIrradiance, keyStrength, shadowStrength, receiveShadows,
                  gameplayCamera, keyLight, volume, originalProfile, reroroProfile, originalCameraBackground,
                  originalCameraClearFlags, fallbackShader, sourceFallbackMaterials, adaptedFallbackMaterials)

    /// The look serves the game's cameras, and those preview cameras that have been registered. Null is served by none.
    static bool EnabledForCamera(const Camera* camera);
    static bool AnimeEnabledForCamera(const Camera* camera);
    static bool OutlineEnabledForCamera(const Camera* camera);
    static void RegisterPreviewCamera(const Camera* camera);
    static void UnregisterPreviewCamera(const Camera* camera);

    /// Up to date, hidden ones included. Empty for a camera without outlines.
    static const RendererSet& GetOutlineRenderers(const Camera* camera);

    /// Has all that is under `root` registered before the next picture. Null says that a visual has gone.
    static void RegisterVisual(const SceneObject* root);

    void ApplyNow();
    void Restore();
    void RefreshRenderers();

    int FullRendererScanCount() const { return fullScans; }
    int VisualRegistrationCount() const { return visualRegistrations; }

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void RegisterRenderer(Renderer& renderer);
    void BeginCamera(const Camera& camera);

    MaterialSwaps swaps;
    RendererSet renderers;
    std::vector<Handle<const SceneObject>> pendingVisuals;
    std::array<Subscription, 3> subscriptions;
    bool applied = false;
    bool rescanRequested = true;
    bool pruneRequested = false;
    int fullScans = 0;
    int visualRegistrations = 0;
};

}  // namespace Quorvane::inline Art
