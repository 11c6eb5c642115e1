/*
 * Keeps the model shown under a sword in step with the form its grade has earned. `LateUpdate`
 * drives it: it moves the heat, swaps the model if the form has changed, poses it, answers a
 * pending blow and then writes the materials. `Show` makes every swap, wrapping `ReplaceModel` in
 * the dissolve of `RodedSwordMetamorphosis` when the sword evolves without fever. Strikes merely
 * set `pendingImpact`, which the next update with a model consumes. Without a room, or with a
 * broken sword, nothing is updated.
 */
#include "sword/form/sword_evolution.h"

#include "engine/core/time.h"
#include "look/interaction_outline.h"
#include "look/mobile_memory.h"
#include "look/scene_look.h"
#include "model/rules/fever.h"
#include "sword/body/sword_collision.h"
#include "sword/form/sword_metamorphosis.h"
#include "sword/looks/ward.h"
#include "sword/sword.h"

namespace Quorvane {
namespace {

// Heat takes about 0.36 seconds to go from 0 to 1.
constexpr float kHeatPerSecond = 2.8f;
constexpr float kBladeStart = 0.35f;
constexpr int kGradesPerForm = 2;

constexpr float kBurstPeak = 2.6f;
constexpr float kBurstDecay = 4;
constexpr float kBurstSeconds = 1.4f;

constexpr Vector3 kWardPosition{0.13f, 0.35f, -0.13f};
constexpr float kWardScale = 0.6f;

// The first rig that reports an age decides, even if its flare is over. Half a second after
// awakening the burst is 2.6 * exp(-2), about 0.35; at the cut-off it is below 0.01, so the end
// does not show as a jump.
float Burst(const ShownForm& form) {
    for (const Handle<FormRig> rig : form.rigs) {
        if (const std::optional<float> age = rig->FlareAge()) {
            return *age < kBurstSeconds ? kBurstPeak * std::exp(-kBurstDecay * *age) : 0;
        }
    }
    return 0;
}

}  // namespace

void RodedSwordEvolution::Initialize(OrnakSword& owner) {
    sword = &owner;
    room = RodedWeaponForms::IsReady() ? FindComponent<Workbench>() : nullptr;
    if (!room) {
        SetEnabled(false);
        return;
    }
    // An enable that came before the room was known subscribed to nothing, so it is repeated by
    // hand.
    OnEnable();
    SyncAppearance();
}

void RodedSwordEvolution::SyncAppearance() {
    if (CanShow() && EarnedFormId() != form.id) {
        // Without a model there is no old shape to dissolve, so the first one appears at once.
        Show(EarnedFormId(), Active() ? Arrival::Evolving : Arrival::AtOnce);
    }
}

void RodedSwordEvolution::RebuildAfterUndo() {
    if (!CanShow()) {
        return;
    }
    Show(EarnedFormId(), Arrival::AtOnce);

    // If there was no model to replace it, the one that the scrap has hidden must serve.
    if (Active()) {
        form.model->SetActive(true);
    }
}

void RodedSwordEvolution::Awaken() const {
    for (const Handle<FormRig> rig : form.rigs) {
        rig->Awaken();
    }
}

// A sword that reached grade 9 and fell to 7 keeps the form of 9 and counts as damaged until its
// grade is back at 9.
bool RodedSwordEvolution::Damaged() const {
    return sword && sword->grade < sword->highestVisualGrade;
}

Vector3 RodedSwordEvolution::BladeLocalPoint(float fraction, float angle, float radius) const {
    // With a tip at 1.4, a fraction of 0.5 lies at a height of 0.875.
    return {std::cos(angle) * radius, Lerp(kBladeStart, form.top, fraction), std::sin(angle) * radius};
}

void RodedSwordEvolution::OnEnable() {
    if (room) {
        strikes = room->StrikeResolved.Subscribe([this](const RodedStrikeResult&) {
            // Earlier impacts are kept, so a strike on another sword cannot cancel one that is
            // still waiting.
            pendingImpact = pendingImpact || (sword == room->OnAnvil() && !sword->broken);
        });
    }
}

void RodedSwordEvolution::LateUpdate() {
    if (!CanShow()) {
        nextForm.reset();
        return;
    }
    heat = MoveTowards(heat, heatTarget, kHeatPerSecond * Time::Delta());
    SyncAppearance();
    if (!Active()) {
        return;
    }
    pose.ApplyPose(*room, *sword, form, false);
    // Cleared as it is read, so several strikes between two updates awaken the rigs once.
    if (std::exchange(pendingImpact, false)) {
        Awaken();
    }
    pose.FollowContact(*room, form);
    ApplyMaterials();
    PrefetchNextWorkForm();
    EnsureWardVisual();
}

void RodedSwordEvolution::OnDisable() {
    nextForm.reset();
    strikes.End();
    pose.RestoreWork(room.Get());
    rainbowVisible = false;
}

bool RodedSwordEvolution::CanShow() const {
    return room && !sword->broken;
}

int RodedSwordEvolution::EarnedFormId() {
    // Has to come before any look at `Damaged`, which compares against this peak; it makes this
    // query change the sword.
    sword->highestVisualGrade = std::max(sword->grade, sword->highestVisualGrade);
    return RodedWeaponForms::Id(*sword);
}

std::shared_ptr<Template> RodedSwordEvolution::LoadModel(const RodedWeaponFormDefinition& definition) const {
    // A prefetch for another form, an unfinished one or one that found nothing falls through to a
    // direct load.
    const bool fetched = nextForm && nextForm->formId == definition.id && nextForm->request.Done();
    const std::shared_ptr<Template> model = fetched ? nextForm->request.Get() : nullptr;
    return model ? model : Resources::LoadOptional<Template>(definition.modelReferencePath);
}

void RodedSwordEvolution::Show(int id, Arrival arrival) {
    const RodedWeaponFormDefinition* definition = RodedWeaponForms::Find(id);
    const std::shared_ptr<Template> source = definition ? LoadModel(*definition) : nullptr;
    // Leaves before anything is touched, so the current model survives when its successor cannot
    // be loaded.
    if (!source) {
        return;
    }
    const bool evolving = arrival == Arrival::Evolving;
    const bool dissolves = evolving && !RodedReworkRules::FeverVisible(sword->effects, Time::Now());
    auto& metamorphosis = Owner().GetOrAddComponent<RodedSwordMetamorphosis>();
    if (dissolves) {
        // The old shape must be captured here, as `ReplaceModel` destroys the model it is taken
        // from. The other branch ends any dissolve that is still running.
        metamorphosis.CaptureOld(*form.model);
    } else {
        metamorphosis.Clear();
    }

    ReplaceModel(*definition, *source);
    pendingImpact = pendingImpact || evolving;
    if (dissolves) {
        // `Reveal` copies colours out of the materials and property blocks, so heat and damage
        // must be written to the new model first.
        ApplyMaterials();
        metamorphosis.Reveal(*form.model);
    }
    if (auto* selection = room->Owner().GetComponent<RodedInteractionOutline>()) {
        selection->RefreshSword(&GetTransform());
    }
    ReroroSceneLook::RegisterVisual(form.model.Get());
}

void RodedSwordEvolution::ReplaceModel(const RodedWeaponFormDefinition& definition, const Template& source) {
    if (Active()) {
        form.model->SetActive(false);
        Destroy(form.model.Get());
        ReroroSceneLook::RegisterVisual(nullptr);
    } else {
        // Runs before the new model is created under the same sword; hiding afterwards would catch
        // the new renderers too. Later swaps skip it because the plain ones are hidden already.
        plainLook.Hide(Owner(), Search::IncludeInactive);
    }
    form = ShownForm::Create(definition, source, Owner());
    materials = FormMaterials(form);
    // The ward hung under the old model's "Visual", so the handle is dropped and a new one is made
    // if the ward is armed.
    ward = nullptr;
    EnsureWardVisual();
    pose.ForgetFit();
    pose.ApplyPose(*room, *sword, form, true);
    RodedSwordCollision::Fit(*sword, *form.model);

    // What the anvil and the colliders need of the meshes has been taken, so a phone may let go of them now.
    pose.MeasureLanding(*room, *sword, form);
    if (!form.model->GetComponent<RodedMobileMeshMemory>()) {
        form.model->AddComponent<RodedMobileMeshMemory>();
    }
}

void RodedSwordEvolution::ApplyMaterials() {
    const std::shared_ptr<Material> fever = rainbow.MaterialFor(sword->effects);
    rainbowVisible = fever != nullptr;
    if (fever) {
        materials.Cover(fever);
    } else {
        // `SetHeat` sets no upper limit, so the heat is clamped here: 1.5 shows as 1.
        materials.Show({sword->CanShowRodedHeat() ? Clamp01(heat) : 0, Damaged(), Burst(form)});
    }
}

void RodedSwordEvolution::PrefetchNextWorkForm() {
    if (!pose.Working()) {
        nextForm.reset();
        return;
    }
    // Looks two grades past the peak, so a peak of 4 asks for the form of grade 6. The other
    // choices are taken as they stand now; if they change, `LoadModel` sees that the id differs
    // and ignores the prefetch.
    const int id = RodedWeaponForms::ResolveId(sword->highestVisualGrade + kGradesPerForm, sword->visualParent,
                                               sword->visualBranch, sword->worldTree, sword->seafood, sword->funerary);
    if (id == form.id || (nextForm && nextForm->formId == id)) {
        return;
    }
    if (const RodedWeaponFormDefinition* definition = RodedWeaponForms::Find(id)) {
        nextForm = Prefetch{id, Resources::LoadOptionalAsync<Template>(definition->modelReferencePath)};
    }
}

void RodedSwordEvolution::EnsureWardVisual() {
    // Made the first time it is needed, then switched on and off with the effect until the model
    // is replaced.
    if (!ward && sword->effects.wardArmed && form.visual) {
        ward = CreateWard("Armed ward", *form.visual, {kWardPosition, {}}, kWardScale);
    }
    if (ward) {
        ward->SetActive(sword->effects.wardArmed);
    }
}

}  // namespace Quorvane
