#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "model/forms/weapon_forms.h"
#include "sword/form/form_rig.h"

namespace Quorvane {

/// A copy of a form's model under a sword, with the parts of it that are needed in every frame.
struct ShownForm {
    /// Makes the copy, at its rest pose and with its mounts switched off.
    static ShownForm Create(const RodedWeaponFormDefinition& definition, const Template& source, SceneObject& sword);

    int id = 0;
    Handle<SceneObject> model;

    /// It has a `RodedWeaponModel`, and is fitted to the anvil by its measurements.
    bool authored = false;
    Handle<Transform> visual;
    Handle<Animator> clips;
    std::vector<Handle<FormRig>> rigs;
    Handle<Transform> contactAnchor;
    Vector3 contactInModel;

    /// The height of the blade's tip in the model's space.
    float top = 1.4f;

    Transform& Root() const { return model->GetTransform(); }

    /// Where the hammer lands on it.
    Vector3 ContactWorld() const;
};

}  // namespace Quorvane
