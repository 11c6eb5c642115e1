#pragma once

#include "engine/gui/gui.h"
#include "widgets/text/cached_text.h"

namespace Quorvane {

class OrnakRodedRoom;
struct RodedItemDefinition;

/// The desktop's row of consumable cards at the anvil, with the chosen one explained above it.
class ConsumableStrip {
public:
    explicit ConsumableStrip(OrnakRodedRoom& room) : room(room) {}

    void Draw();

private:
    void DrawDetail(const RodedItemDefinition& item, Vector2 canvas, float cardsTop);
    void DrawCard(const RodedItemDefinition& item, std::size_t index, Vector2 corner, bool selected);
    GuiStyle Style(int size, TextAnchor alignment, Color color) const;

    OrnakRodedRoom& room;
    CachedText<std::string> detail;
};

}  // namespace Quorvane
