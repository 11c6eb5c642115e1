#pragma once

#include "engine/scene/scene_object.h"
#include "quorvane.h"

namespace Engine {
class Renderer;
class WorldText;
}  // namespace Engine

namespace Quorvane {

struct RodedItemDefinition;

/// Shows one relic: an offer in the vending machine, or one that the run owns on the desk.
class OrnakItemSlot final : public Component {
public:
    /// Into the run's offers or its relics.
    int index = 0;
    bool shop = false;
    Handle<WorldText> caption;

    /// The sword credit beside a price.
    Handle<SceneObject> priceIcon;

    /// Glows when the relic takes effect.
    Handle<Renderer> selectionStrip;
    ENGINE_FIELDS(OrnakItemSlot, index, shop, caption, priceIcon, selectionStrip)

    /// The model on show; null for an empty slot or a missing model.
    SceneObject* ItemVisual() const { return itemVisual.Get(); }

    /// Null empties the slot.
    void SetRelic(const RodedItemDefinition* item);
    void SetCaption(std::string_view text, bool isPrice);

    /// The model pops up into its place, after `delay` seconds.
    void Reveal(float delay);
    void CancelReveal();

    void Pulse();
    void Update() override;

private:
    void ShowModel(const RodedItemDefinition& item);
    Routine PopIn(float delay);

    Handle<SceneObject> itemVisual;
    std::string visualId;
    RoutineId reveal = RoutineId::None;
    float procPulse = 0;
};

}  // namespace Quorvane
