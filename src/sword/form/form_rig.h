#pragma once

#include <optional>
#include <vector>

#include "engine/scene/transform.h"
#include "quorvane.h"

namespace Quorvane {

/// A part that a rig turns about an axis through its own origin, in its own space, while the form lies on the anvil.
struct TurningPart {
    const Transform* part = nullptr;
    Vector3 axis;
};

/// A component on the root of a form's model that brings it to life. A model may carry several, and whoever shows the
/// model drives them all alike. Each overrides what concerns it.
class FormRig : public Component {
public:
    /// Set while the form lies on the anvil.
    bool workbenchMode = false;

    /// The height of the work surface in the world.
    float workbenchHeight = 0;

    /// The part that the hammer lands on, which must then keep still.
    Handle<Transform> contactSurface;

    /// Plays the flourish that answers a blow or a change of form.
    virtual void Awaken() {}
    virtual void SetAnimation(bool /*enabled*/) {}
    virtual void SetEffects(bool /*enabled*/) {}

    /// The seconds since it awoke, from a rig that wants the form's emission to flare then.
    virtual std::optional<float> FlareAge() const { return std::nullopt; }

    /// Where the hammer lands, for a model without a `RodedWeaponModel`.
    virtual Transform* StrikeAnchor() const { return nullptr; }

    /// Adds the parts that it moves. On a model without a `RodedWeaponModel` each gets a collision box of its own.
    virtual void ListMovingParts(std::vector<Transform*>& /*parts*/) const {}

    /// Adds the parts that it turns while the form lies on the anvil. The hammer must miss them at every angle.
    virtual void ListTurningParts(std::vector<TurningPart>& /*parts*/) const {}

    /// A living form is never given the finish of tempered metal, and its shaders are told its heat.
    virtual bool IsLiving() const { return false; }
};

/// A component on the root of a form's model that would present the model on a sword by itself. Whoever presents the
/// model instead switches it off.
class FormMount : public Component {
public:
    /// Where the hammer lands. The anchor counts for more than the point.
    Vector3 contactInModel;
    Handle<Transform> contactAnchor;
    ENGINE_FIELDS(FormMount, contactInModel, contactAnchor)
};

}  // namespace Quorvane
