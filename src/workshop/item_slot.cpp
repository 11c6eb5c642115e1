/*
 * Keeps one model in step with the relic a slot is given, and animates its arrival and the strip's
 * glow. The model is rebuilt when the relic's id changes, so giving the same relic again costs
 * little. The pop-in is a routine that moves and scales the model, while the glow is a countdown
 * that runs in `Update`; neither waits for the other.
 */
#include "workshop/item_slot.h"

#include "engine/core/scope_exit.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "engine/text/world_text.h"
#include "look/visual_registration.h"
#include "model/rules/economy_data.h"
#include "model/rules/element.h"

namespace Quorvane {
namespace {

constexpr Vector3 kShopRest{0, -0.115f, 0.025f};
constexpr Vector3 kDeskRest{0, 0.028f, 0};
constexpr float kDeskSink = 0.016f;

constexpr Color kGrey{0.5f, 0.5f, 0.5f};
constexpr float kElementGreying = 0.35f;
constexpr Color kEmptyCaptionColor{0.5f, 0.48f, 0.43f};

constexpr float kPopSeconds = 0.6f;
constexpr float kPopRise = 0.13f;
constexpr float kPopSmallest = 0.01f;

constexpr float kPulseSeconds = 0.45f;
constexpr Color kPulseGlow{6, 4.2f, 0.84f, 6};

// From 0 to 1, by way of a little more than 1.
float Overshoot(float t) {
    // Gives 0 at t = 0 and 1 at t = 1, with a peak of about 1.07 near t = 0.61, so the model
    // swells past its size and settles back.
    const float left = t - 1;
    return 1 + 2.4f * left * left * left + 1.4f * left * left;
}

void StandOn(const SceneObject& model, float height) {
    std::optional<Bounds> bounds;
    model.ForEachComponentInChildren<MeshRenderer>(
        Search::ActiveOnly, [&](const MeshRenderer& part) { Include(bounds, part.WorldBounds()); });
    // A model without active meshes has no bounds, and stays where it is.
    if (bounds) {
        // Moves by the gap to the lowest point: with the bottom at 0.95 and a height of 1, the
        // model rises by 0.05.
        model.GetTransform().SetPosition(model.GetTransform().Position() + kUp * (height - bounds->Min().y));
    }
}

}  // namespace

void OrnakItemSlot::SetRelic(const RodedItemDefinition* item) {
    if (const std::string_view id = item ? std::string_view(item->id) : ""; id != visualId) {
        // The routine holds the pose of the old model, so it is stopped before that model goes.
        CancelReveal();
        if (const Handle<SceneObject> old = std::exchange(itemVisual, nullptr)) {
            // Hidden first, so that it cannot show beside its successor, whenever `Destroy` takes
            // effect.
            old->SetActive(false);
            Destroy(old.Get());
        }
        // Kept even if no model can be loaded, so the same id does not try the load again.
        visualId = id;
        if (item) {
            ShowModel(*item);
        }
    }
    if (caption) {
        caption->color = item ? kWhite : kEmptyCaptionColor;
    }
}

void OrnakItemSlot::ShowModel(const RodedItemDefinition& item) {
    const auto model = Resources::Load<Template>(item.ModelPath());
    if (!model) {
        return;
    }
    itemVisual = &Instantiate(*model, &GetTransform());
    itemVisual->AddComponent<RodedVisualRegistration>();
    itemVisual->GetTransform().SetLocalPose({shop ? kShopRest : kDeskRest});

    // The element relics borrow one model, and are told apart by their colour.
    const RodedElement element = RodedReworkRules::Element(item.id);
    if (!item.visual.empty() && element != RodedElement::Iron) {
        // Goes 35% of the way to grey: a channel of 1 becomes 0.825.
        const Color tint = Lerp(RodedReworkRules::Tint(element), kGrey, kElementGreying);
        itemVisual->ForEachComponentInChildren<Renderer>(
            Search::IncludeInactive, [&](Renderer& part) { part.Properties().SetColor("_BaseColor", tint); });
    }
    // Comes after the rest pose, since it measures world bounds. The lowest point ends 0.016 below
    // the slot's origin, whatever the model's pivot.
    if (!shop) {
        StandOn(*itemVisual, GetTransform().Position().y - kDeskSink);
    }
}

void OrnakItemSlot::SetCaption(std::string_view text, bool isPrice) {
    if (caption) {
        caption->text = text;
    }
    if (priceIcon) {
        priceIcon->SetActive(isPrice);
    }
}

void OrnakItemSlot::Reveal(float delay) {
    if (itemVisual && ActiveAndEnabled()) {
        // Two reveals at once would both write the pose of one model.
        CancelReveal();
        reveal = StartRoutine(PopIn(delay));
    }
}

void OrnakItemSlot::CancelReveal() {
    StopRoutine(reveal);
}

Routine OrnakItemSlot::PopIn(float delay) {
    const Handle model = &itemVisual->GetTransform();
    const Vector3 rest = model->LocalPosition();
    const Vector3 scale = model->LocalScale();
    const auto pose = [&](float t) {
        // The model may be destroyed while the routine waits.
        if (model) {
            // Starts 0.13 below the rest; halfway through, 0.13 × 0.125 leaves about 0.016 to go.
            model->SetLocalPosition(rest - kUp * kPopRise * std::pow(1 - t, 3.0f));
            model->SetLocalScale(scale * std::max(kPopSmallest, Overshoot(t)));
        }
    };
    // Runs however the routine's frame ends, so a reveal that is cut short does not leave the
    // model small and low.
    const ScopeExit settle([&] { pose(1); });
    // Shrinks the model before the delay, or it would stand there at full size until its turn.
    pose(0);
    co_await Wait(delay);
    co_await Tween(kPopSeconds, pose, Ease::Linear);
}

void OrnakItemSlot::Pulse() {
    // A second pulse starts the time again and does not add to the first.
    procPulse = kPulseSeconds;
}

void OrnakItemSlot::Update() {
    if (procPulse > 0 && selectionStrip) {
        procPulse = std::max(0.0f, procPulse - Time::Delta());
        // The seconds left are the brightness: red starts near 6 × 0.45 = 2.7. The last write is
        // exactly 0, which puts the strip out.
        selectionStrip->Properties().SetColor("_EmissionColor", kPulseGlow * procPulse);
    }
}

}  // namespace Quorvane
