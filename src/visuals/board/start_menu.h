#pragma once

#include <memory>
#include <vector>

#include "quorvane.h"
#include "widgets/text/authored_text_layout.h"

namespace Engine {
class Font;
class Material;
}  // namespace Engine

namespace Quorvane {

class RodedAnvilDisplay;

/// The anvil board as the title screen, for as long as this exists: the game's name over three tiles. It remembers the
/// playing layout when it is made, and `Close` brings that back.
class StartMenu {
public:
    explicit StartMenu(RodedAnvilDisplay& board);

    /// Call it in every frame: it overrules whatever else has written to the board.
    void Present() const;
    void Close() const;

private:
    struct Part {
        Handle<Transform> transform;
        bool active = false;
        Vector3 position;
    };

    struct Accent {
        Handle<Transform> transform;
        Vector3 scale;
    };

    struct LabelPlace;

    void RememberPlayingLayout();
    void PrepareTitle();
    void PrepareStartLabel(WorldText* text, const LabelPlace& place) const;
    void PresentResult() const;
    void HideReadOut() const;
    void PresentTiles() const;

    RodedAnvilDisplay& board;
    std::vector<Part> parts;
    std::vector<Accent> accents;
    std::shared_ptr<Font> identityGameFont;
    std::shared_ptr<Material> identityGameMaterial;
    RodedAuthoredTextLayout menuTextLayout;
};

}  // namespace Quorvane
