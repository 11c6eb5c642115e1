#pragma once

#include "sword/form/form_rig.h"
#include "sword/form/work_pose.h"
#include "sword/looks/hidden_renderers.h"
#include "sword/workbench.h"

namespace Quorvane {
class RodedSwordVisual;
}

namespace Quorvane::Standalone {

/// Presents a rigged model that has been hung below a sword by hand: it hides the sword's own look, lays the model on
/// the anvil and awakens it at every blow. Without a sword, a rig or a room it switches itself off.
class GameMount : public FormMount {
public:
    static constexpr int kPriority = 100;

    float modelScale = 0.5f;
    ENGINE_DERIVED_FIELDS(GameMount, FormMount, modelScale)

    OrnakSword* Sword() const { return sword.Get(); }
    FormRig* Rig() const { return rig.Get(); }
    Vector3 ContactWorld() const;

    void OnStart() override;
    void OnEnable() override;
    void Update() override { ApplyPose(false); }
    void LateUpdate() override;
    void OnDisable() override;

protected:
    /// Where the model lies under its sword while it is worked, and how the player then looks at it.
    struct Work {
        Pose pose;
        WorkCamera camera;
    };

    bool Working() const { return working; }
    virtual FormRig* FindRig() const = 0;
    virtual Work WorkSetting() const = 0;
    virtual void PrepareRig(FormRig& /*found*/) const {}
    virtual void OnWorkChanged() {}

private:
    bool Initialized() const { return sword && rig && room; }
    void TakeOver();
    void ApplyPose(bool immediate);
    void SetWorking(bool value);
    void RestoreWork() const;
    void OnStrike() const;

    Handle<OrnakSword> sword;
    Handle<FormRig> rig;
    Handle<Workbench> room;
    Subscription struck;
    bool working = false;

    Handle<RodedSwordVisual> silencedVisual;
    HiddenRenderers hiddenRenderers;
    Vector3 foundContact;
    WorkCamera foundCamera;
};

class EvolutionGameMount final : public GameMount {
public:
    EvolutionGameMount() { contactInModel = {0, 1, -0.1f}; }

private:
    FormRig* FindRig() const override;
    Work WorkSetting() const override;
    void PrepareRig(FormRig& found) const override;
};

/// Also holds the model's clips still while it is worked. The model need have neither clips nor a child "Visual". It
/// leaves the rig's contact surface as it finds it.
class RunebladeGameMount final : public GameMount {
public:
    Vector3 anvilOffset = WorkPose::kUnmeasuredWorkPosition;
    Vector3 anvilEuler = WorkPose::kWorkEuler;
    Vector3 workEyeOffset = WorkPose::kWorkCamera.eyeOffset;
    float workPitch = WorkPose::kWorkCamera.lookPitch;
    float workFov = WorkPose::kWorkCamera.fieldOfView;
    ENGINE_DERIVED_FIELDS(RunebladeGameMount, GameMount, anvilOffset, anvilEuler, workEyeOffset, workPitch, workFov)

    RunebladeGameMount() { contactInModel = {0.135f, 1.94f, -0.227f}; }

    void LateUpdate() override;

private:
    FormRig* FindRig() const override;
    Work WorkSetting() const override;
    void OnWorkChanged() override;
};

}  // namespace Quorvane::Standalone
