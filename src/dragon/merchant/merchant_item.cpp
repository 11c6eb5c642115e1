/*
 * Turns the run's offers into floating goods and keeps them bobbing. Create loads an offer's
 * model, fits it to size about its own middle, and adds a seal and a trigger box; Update then
 * poses the item from its index and the clock alone. Rehearse takes the same loading, model and
 * seal steps without making an item. An item holds an index and not an offer, so whether it is
 * sold is read from the campaign each time.
 */
#include "dragon/merchant/merchant_item.h"

#include <fmt/core.h>

#include "dragon/merchant/ghost_merchant.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/effects/line_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "look/visual_registration.h"
#include "model/forms/weapon_forms.h"
#include "model/rules/economy.h"
#include "model/run/campaign.h"
#include "sword/body/weapon_geometry.h"
#include "sword/form/form_rig.h"

namespace Quorvane {
namespace {

struct Layout {
    int columns = 0;
    float spacing = 0;
    float aimWidth = 0;

    // Rows are centred on x = 0. With 5 offers there are 3 columns, so index 4 falls in the middle
    // of the lower row, at x = 0 and y = 1.34. There are two heights and no third, so places stay
    // distinct for up to twice `columns` offers.
    Vector3 Place(int index) const {
        const float column = static_cast<float>(index % columns) - static_cast<float>(columns - 1) / 2;
        return {column * spacing, index < columns ? 1.8f : 1.34f, 1.22f};
    }
};

Layout LayoutFor(std::size_t offers) {
    return offers > 4 ? Layout{offers > 6 ? 4 : 3, 0.58f, 0.53f} : Layout{2, 0.86f, 0.62f};
}

constexpr float kSwordLength = 0.48f;
constexpr float kSwordTilt = -58;
constexpr float kRelicSize = 0.24f;
constexpr float kSmallestRelic = 0.1f;

constexpr int kSealPoints = 48;
constexpr Vector2 kSealRadii{0.26f, 0.14f};
constexpr float kSealWidth = 0.006f;

// The id comes from the save, so it is made part of a path only if the catalogue knows it.
std::shared_ptr<Template> LoadModel(const RodedMerchantOffer& offer) {
    if (!offer.IsSword()) {
        return RodedEconomy::Item(offer.id) ? Resources::LoadOptional<Template>("Zerur/Relics/" + offer.id) : nullptr;
    }
    const RodedWeaponFormDefinition* form = RodedWeaponForms::ForOffer(offer);
    return form && form->HasModel() ? Resources::LoadOptional<Template>(form->modelReferencePath) : nullptr;
}

Bounds BoundsIn(const Transform& model) {
    std::optional<Bounds> bounds;
    model.Owner().ForEachComponentInChildren<MeshRenderer>(Search::ActiveOnly, [&](const MeshRenderer& part) {
        Include(bounds, part.LocalBounds().Transformed(RodedWeaponGeometry::PartToFrame(part, model)));
    });
    return bounds.value_or(Bounds{});
}

float ScaleFor(const RodedMerchantOffer& offer, const Bounds& bounds) {
    if (!offer.IsSword()) {
        // Brings the largest side to 0.24, so a relic 0.48 across is halved. The floor of 0.1
        // keeps a tiny model or empty bounds from a huge or infinite scale: one 0.05 across is
        // scaled by 2.4.
        return kRelicSize / std::max(kSmallestRelic, LargestAxis(bounds.Size()));
    }
    return RodedWeaponGeometry::MerchantScale(bounds, kSwordLength) *
           RodedWeaponGeometry::PresentationScale(RodedWeaponForms::IdForOffer(offer));
}

}  // namespace

SceneObject& InstantiateIntangible(const Template& model, Transform& parent) {
    SceneObject& copy = Instantiate(model, &parent);
    for (Collider* collider : copy.GetComponentsInChildren<Collider>()) {
        Destroy(collider);
    }
    copy.GetOrAddComponent<RodedVisualRegistration>();
    return copy;
}

RodedMerchantItem& RodedMerchantItem::Create(RodedGhostMerchant& merchant, int index, Transform& stock) {
    const std::vector<RodedMerchantOffer>& offers = merchant.room->Campaign().merchantOffers;
    const RodedMerchantOffer& offer = offers.at(index);
    const Layout layout = LayoutFor(offers.size());

    SceneObject& object = CreateObject(fmt::format("Offer {} / {}", index, offer.Name()), &stock);
    auto& item = object.AddComponent<RodedMerchantItem>();
    item.merchant = &merchant;
    item.index = index;
    item.rest = layout.Place(index);
    item.model = &CreateObject("Floating item", &object.GetTransform()).GetTransform();
    if (const std::shared_ptr<Template> source = LoadModel(offer)) {
        item.ShowModel(*source, offer);
        AddSeal(merchant, item.GetTransform(), offer.IsSword());
        // The box is a little narrower than the spacing. Rows are 0.46 apart, boxes 0.4 high and
        // the bob 0.025 each way, so neighbours do not overlap even when they move towards each
        // other.
        auto& target = object.AddComponent<BoxCollider>();
        target.isTrigger = true;
        target.size = {layout.aimWidth, 0.4f, 0.23f};
    } else {
        Log::Error("Missing merchant model for offer {} at grade {}", offer.id, offer.grade);
    }
    // Takes up the first pose before the item is switched off. It needs `rest`, `model` and the
    // tilt from ShowModel, so it comes after them.
    item.Update();
    object.SetActive(false);
    return item;
}

void RodedMerchantItem::Rehearse(const RodedGhostMerchant& merchant, const RodedMerchantOffer& offer,
                                 Transform& parent) {
    if (const std::shared_ptr<Template> source = LoadModel(offer)) {
        ShowOnStall(*source, parent);
        AddSeal(merchant, parent, offer.IsSword());
    }
}

SceneObject& RodedMerchantItem::ShowOnStall(const Template& source, Transform& parent) {
    SceneObject& shown = InstantiateIntangible(source, parent);
    shown.ForEachComponent<FormMount>([](FormMount& mount) { mount.SetEnabled(false); });
    return shown;
}

void RodedMerchantItem::ShowModel(const Template& source, const RodedMerchantOffer& offer) {
    SceneObject& shown = ShowOnStall(source, *model);

    Transform& transform = shown.GetTransform();
    const Bounds bounds = offer.IsSword() ? RodedWeaponGeometry::BoundsIn(transform) : BoundsIn(transform);
    const float scale = ScaleFor(offer, bounds);
    const Quaternion facing = Quaternion::Euler(0, offer.IsSword() ? 0 : 180, 0);
    transform.SetLocalScale(Vector3::Uniform(scale));
    // The position cancels the centre as scaled and turned, so that the model sways about its
    // middle. A relic centred at (0.1, 0.2, 0) with scale 2 has its middle at (-0.2, 0.4, 0) after
    // the half turn, and is moved by (0.2, -0.4, 0).
    transform.SetLocalPose({-(facing * (bounds.center * scale)), facing});
    tilt = offer.IsSword() ? kSwordTilt : 0;
}

void RodedMerchantItem::AddSeal(const RodedGhostMerchant& merchant, Transform& parent, bool underSword) {
    auto& seal = CreateObject("Suspended ghost seal", &parent).AddComponent<LineRenderer>();
    seal.GetTransform().SetLocalPosition({0, underSword ? -0.2f : -0.1f, 0});
    seal.GetTransform().SetLocalScale(Vector3::Uniform(underSword ? 1 : 0.5f));
    for (int i = 0; i < kSealPoints; ++i) {
        // The last point stands at 352.5 degrees and not at 360, because the loop closes the ring.
        const float angle = 2 * kPi * static_cast<float>(i) / kSealPoints;
        seal.points.push_back({kSealRadii.x * std::cos(angle), 0, kSealRadii.y * std::sin(angle)});
    }
    seal.loop = true;
    seal.width = kSealWidth;
    seal.castShadows = false;
    seal.SetMaterial(merchant.spectralInk);
}

const RodedMerchantOffer* RodedMerchantItem::Offer() const {
    const std::vector<RodedMerchantOffer>& offers = merchant->room->Campaign().merchantOffers;
    return index < std::ssize(offers) ? &offers[index] : nullptr;
}

bool RodedMerchantItem::OnSale() const {
    return merchant->Ready() && Unsold();
}

void RodedMerchantItem::Update() {
    // The index shifts the phase, so that neighbours do not move in step. Nothing is summed from
    // frame to frame, so an item that was inactive has nothing to catch up on.
    const auto phase = static_cast<float>(index);
    GetTransform().SetLocalPosition(rest + kUp * (0.025f * std::sin(1.35f * Time::Now() + 1.8f * phase)));
    model->SetLocalRotation(Quaternion::Euler(0, 14 * std::sin(0.55f * Time::Now() + phase), tilt));
}

}  // namespace Quorvane
