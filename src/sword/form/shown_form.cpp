/*
 * Instantiates a form's model under a sword and gathers what later frames need from it: its rigs,
 * animator, height and the point where the hammer lands. `Create` sets the scale, layer and mounts
 * before it measures, and `FindContact` runs last because it searches the rigs collected just
 * before.
 */
#include "sword/form/shown_form.h"

#include "sword/body/weapon_geometry.h"
#include "sword/weapon_model.h"

namespace Quorvane {
namespace {

// The first source found wins outright: the authored model, then the first rig with an anchor,
// then the mount, then the definition. An authored model without an anchor therefore falls back to
// its own point, not to a rig's anchor.
void FindContact(ShownForm& form, const RodedWeaponFormDefinition& definition) {
    const auto anchored = std::ranges::find_if(form.rigs, [](Handle<FormRig> rig) { return rig->StrikeAnchor(); });
    if (const auto* authored = form.model->GetComponent<RodedWeaponModel>()) {
        form.contactAnchor = authored->contactAnchor;
        form.contactInModel = authored->contactInModel;
    } else if (anchored != form.rigs.end()) {
        form.contactAnchor = (*anchored)->StrikeAnchor();
    } else if (const auto* mount = form.model->GetComponent<FormMount>()) {
        form.contactAnchor = mount->contactAnchor;
        form.contactInModel = mount->contactInModel;
    } else {
        form.contactInModel = definition.contact;
    }
}

}  // namespace

ShownForm ShownForm::Create(const RodedWeaponFormDefinition& definition, const Template& source, SceneObject& sword) {
    SceneObject& model = Instantiate(source, &sword.GetTransform());
    model.SetName("Evolution / " + definition.name);
    // Form 3 gets 0.5 and form 4 gets 0.33.
    model.GetTransform().SetLocalScale(Vector3::Uniform(RodedWeaponGeometry::RestScale(definition.id)));
    model.ForEachObject(Search::IncludeInactive, [&](SceneObject& part) { part.SetLayer(sword.Layer()); });
    model.ForEachComponent<FormMount>([](FormMount& mount) { mount.SetEnabled(false); });

    ShownForm form;
    form.id = definition.id;
    form.model = &model;
    form.authored = model.GetComponent<RodedWeaponModel>() != nullptr;
    form.visual = form.Root().Find("Visual");
    form.clips = model.GetComponent<Animator>();
    form.top = RodedWeaponGeometry::Top(form.Root());
    model.ForEachComponent<FormRig>([&](FormRig& rig) { form.rigs.emplace_back(&rig); });
    FindContact(form, definition);
    return form;
}

Vector3 ShownForm::ContactWorld() const {
    // The anchor's position is read at each call, so the contact moves with an animated part.
    return contactAnchor ? contactAnchor->Position() : Root().PointToWorld(contactInModel);
}

}  // namespace Quorvane
