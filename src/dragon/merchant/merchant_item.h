#pragma once

#include "engine/render/materials/material.h"
#include "engine/scene/scene_object.h"
#include "model/run/offers.h"
#include "quorvane.h"

namespace Engine {
class Template;
}

namespace Quorvane {

class RodedGhostMerchant;

/// A copy of a model, in the scene's look, that nothing can touch or aim at.
SceneObject& InstantiateIntangible(const Template& model, Transform& parent);

/// One of the merchant's goods, bobbing in the air above its seal.
class RodedMerchantItem final : public Component {
public:
    Handle<RodedGhostMerchant> merchant;

    /// Into the run's merchant offers.
    int index = 0;

    /// Carries the model.
    Handle<Transform> model;

    /// Makes it inactive, in its place among the others. One whose model is missing shows nothing and has no collider.
    static RodedMerchantItem& Create(RodedGhostMerchant& merchant, int index, Transform& stock);
    static bool IsUnsold(const RodedMerchantOffer& offer) { return !offer.Empty() && !offer.sold; }

    /// Shows an offer's model and seal under `parent` as the stall would, and nothing else of an item: so that the
    /// driver can get ready for them before a visit.
    static void Rehearse(const RodedGhostMerchant& merchant, const RodedMerchantOffer& offer, Transform& parent);

    /// Null when the run has no such offer.
    const RodedMerchantOffer* Offer() const;
    bool Unsold() const { return Offer() && IsUnsold(*Offer()); }

    /// The merchant is trading, and still has this.
    bool OnSale() const;

    void Update() override;

private:
    static SceneObject& ShowOnStall(const Template& source, Transform& parent);
    static void AddSeal(const RodedGhostMerchant& merchant, Transform& parent, bool underSword);
    void ShowModel(const Template& source, const RodedMerchantOffer& offer);

    Vector3 rest;
    float tilt = 0;
};

}  // namespace Quorvane
