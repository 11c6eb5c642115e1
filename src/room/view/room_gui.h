#pragma once

#include "room/view/consumable_strip.h"
#include "room/view/details_panel.h"
#include "widgets/text/cached_text.h"

namespace Quorvane {

class OrnakRodedRoom;

/// What the room draws over the picture. On the desktop that is all of play's captions and hints; with touch input only
/// the fade and the recovery page, as the touch HUD draws the rest.
class RoomGui {
public:
    explicit RoomGui(OrnakRodedRoom& room) : room(room), details(room), strip(room) {}

    void Draw();

    /// A mouse with its left button filled in, in white.
    const std::shared_ptr<Texture>& MousePromptTexture();

private:
    void DrawStartScreen();
    void DrawStartPrompt();
    void DrawPlay();
    void DrawCaptions() const;
    void DrawEconomyDetails();
    void DrawVictoryBanner() const;
    bool FirstInteractionHintVisible() const;
    void DrawFirstInteractionHint() const;
    void DrawAnvilExitHints();
    void DrawUnsavedMark() const;
    GuiStyle PromptStyle(int size) const;

    OrnakRodedRoom& room;
    DetailsPanel details;
    ConsumableStrip strip;
    CachedText<int> slotLine;
    std::shared_ptr<Texture> startMouseIcon;
};

}  // namespace Quorvane
