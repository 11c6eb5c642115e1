#pragma once

#include <optional>

#include "sword/form/form_materials.h"
#include "sword/form/work_pose.h"
#include "sword/looks/fever_rainbow.h"
#include "sword/looks/hidden_renderers.h"

namespace Quorvane {

/// Shows a sword as the model of its weapon form, in place of its plain blade. It alone raises the sword's
/// `highestVisualGrade`, so a form once shown is never taken back: the sword looks damaged instead.
class RodedSwordEvolution final : public Component {
public:
    /// After the room and the rigs, and ahead of the metamorphosis.
    static constexpr int kPriority = 150;

    /// In a scene without a room, or without the catalogue of forms, it switches itself off and shows nothing.
    void Initialize(OrnakSword& owner);

    /// Dissolves into another form if the sword has earned one. While that form's model is missing, what is shown
    /// stays. A broken sword is left alone.
    void SyncAppearance();

    /// Shows a fresh model of the sword's form at once.
    void RebuildAfterUndo();

    /// The heat to move towards.
    void SetHeat(float value) { heatTarget = std::max(value, 0.0f); }
    void Awaken() const;

    /// The model; null while the plain blade shows.
    SceneObject* Current() const { return form.model.Get(); }
    bool Active() const { return Current() != nullptr; }

    /// The form of that model; 0 without one.
    int AppearanceId() const { return form.id; }
    bool Damaged() const;
    bool RainbowVisible() const { return rainbowVisible; }

    /// Needs a model.
    Vector3 ContactWorld() const { return form.ContactWorld(); }

    /// A point of a coil round the blade, in the model's space. `fraction` runs from the guard to the tip, and `angle`
    /// is in radians.
    Vector3 BladeLocalPoint(float fraction, float angle, float radius) const;

    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override { plainLook.Restore(); }

private:
    enum class Arrival { AtOnce, Evolving };

    struct Prefetch {
        int formId;
        ResourceRequest<Template> request;
    };

    bool CanShow() const;
    int EarnedFormId();
    std::shared_ptr<Template> LoadModel(const RodedWeaponFormDefinition& definition) const;
    void Show(int id, Arrival arrival);
    void ReplaceModel(const RodedWeaponFormDefinition& definition, const Template& source);
    void ApplyMaterials();
    void PrefetchNextWorkForm();
    void EnsureWardVisual();

    Handle<OrnakSword> sword;
    Handle<Workbench> room;
    Subscription strikes;

    ShownForm form;
    FormMaterials materials;
    WorkPose pose;
    HiddenRenderers plainLook;
    Handle<SceneObject> ward;
    std::optional<Prefetch> nextForm;

    FeverRainbow rainbow;
    bool rainbowVisible = false;
    float heat = 0;
    float heatTarget = 0;
    bool pendingImpact = false;
};

}  // namespace Quorvane
