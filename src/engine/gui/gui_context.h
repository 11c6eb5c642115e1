#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/gui/gui.h"
#include "engine/text/layout_cache.h"

namespace Engine {

/// One thing drawn in the repaint: a text if it has a layout, and otherwise a picture or a plain fill.
struct GuiCommand {
    int depth = 0;
    int sequence = 0;

    /// The transform includes the offset of any group. The clip is in screen pixels.
    GuiTransform transform;
    Rect clip;

    /// The rectangle that the caller named.
    Rect rect;
    Color color;

    std::shared_ptr<Texture> texture;
    Rect texturePart;

    std::shared_ptr<Font> font;
    const TextLayout* layout = nullptr;
    Vector2 textOrigin;
    Color textColor;
    bool enabled = true;
};

/// What the parts of the GUI share among themselves. The game has no need of it.
struct GuiContext {
    /// A press that a control has taken. The control is known again by its handler and by lying under the point.
    struct Press {
        EntityId handler;
        Vector2 point;
    };

    static constexpr Rect kUnclipped{-1e5f, -1e5f, 2e5f, 2e5f};

    static GuiContext& Current();

    /// The state's transform with the offset of the groups.
    GuiTransform ToScreen() const { return state.transform * GuiTransform::Scaled(1, offset); }

    /// Whether a point in screen pixels lies on the part of `rect` that no group hides.
    bool Covers(const Rect& rect, Vector2 point) const {
        return clip.Contains(point) && rect.Contains(ToScreen().Inverse().Point(point));
    }

    GuiEvent event = GuiEvent::Used;
    EntityId handler;
    GuiState state;
    Vector2 offset;
    Rect clip = kUnclipped;

    /// In screen pixels from the top left.
    Vector2 pointer;
    Vector2 pointerTravel;
    std::optional<Press> press;

    std::vector<GuiCommand> commands;
    LayoutCache layouts;
    std::shared_ptr<Font> defaultFont;
    Subscription painting;
};

}  // namespace Engine
