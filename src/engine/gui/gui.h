#pragma once

#include <memory>
#include <string_view>

#include "engine/gui/gui_style.h"
#include "engine/gui/gui_transform.h"

namespace Engine {

class Texture;

/// Why the GUI handlers are running. Each frame has one repaint, and before it one pass for each thing that the
/// pointer has done. An event that has been dealt with turns into `Used`.
enum class GuiEvent { Repaint, PointerDown, PointerDrag, PointerUp, Wheel, Used };

/// What every handler starts with, and may change as it draws.
struct GuiState {
    GuiTransform transform;

    /// Multiplies everything that is drawn.
    Color color = kWhite;

    /// Multiplies the face of a plain button.
    Color backgroundColor = kWhite;

    /// Lower is in front. At the same depth, what is drawn later is in front.
    int depth = 0;

    /// Disabled controls do not react, and plain ones look faded.
    bool enabled = true;
};

/// The immediate-mode GUI, for use inside a component's `OnGui`. Rectangles count down from the top left of the canvas
/// that the transform sets up. Make the same calls for every event: drawing does nothing except in the repaint, and
/// controls react in the other passes. None of it needs a graphics device.
namespace Gui {

GuiEvent CurrentEvent();
inline bool IsRepaint() {
    return CurrentEvent() == GuiEvent::Repaint;
}

/// Keeps the event from all later controls and handlers.
void UseEvent();

GuiState& State();

/// Puts the state back as it was when the scope ends.
class [[nodiscard]] Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { State() = saved; }

private:
    GuiState saved = State();
};

/// While it lives, coordinates count from the top left of `rect`, and nothing shows or reacts outside it.
class [[nodiscard]] Group {
public:
    /// `scroll` is the point of the contents that comes to lie in the corner.
    explicit Group(const Rect& rect, Vector2 scroll = {});
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;
    ~Group();

private:
    Vector2 outerOffset;
    Rect outerClip;
};

/// A group whose contents may be taller than `rect`. The wheel, a bar along its right edge and dragging with a finger
/// change `scroll`, the height of the contents that is hidden above.
class [[nodiscard]] ScrollView {
public:
    ScrollView(const Rect& rect, float& scroll, float contentHeight);

private:
    Group contents;
};

/// The whole screen, for use under the identity transform.
Rect ScreenRect();

/// From a point as the input devices give it (screen pixels from the bottom left) to the present coordinates.
Vector2 FromScreen(Vector2 point);

Vector2 PointerPosition();

/// Whether the pointer is over the part of `rect` that no group hides.
bool Hovered(const Rect& rect);

/// Each `tint` multiplies the state's colour. A null texture draws nothing.
void Fill(const Rect& rect, Color tint = kWhite);
void DrawTexture(const Rect& rect, const std::shared_ptr<Texture>& texture, Color tint = kWhite);

/// Draws the texture as large as fits without distortion, centred. `FitTexture` tells where that is; it gives `rect`
/// itself when there is no texture or no room.
void DrawFitted(const Rect& rect, const std::shared_ptr<Texture>& texture, Color tint = kWhite);
Rect FitTexture(const Rect& rect, const std::shared_ptr<Texture>& texture);

/// Stretches a part of the texture over `rect`. `part` is in texture coordinates, from the bottom left.
void DrawTexturePart(const Rect& rect, const std::shared_ptr<Texture>& texture, const Rect& part, Color tint = kWhite);

void Label(const Rect& rect, std::string_view text, const GuiStyle& style = {});

/// True once, when the pointer is released over the button on which it was pressed.
bool Button(const Rect& rect, std::string_view text, const GuiStyle& style = GuiStyle::Button());
bool InvisibleButton(const Rect& rect);

/// Whether a press that began on a control at `rect` is still held over it.
bool Held(const Rect& rect);

/// These return the value, changed while the pointer drags it. The thumb stays inside `rect`.
float Slider(const Rect& rect, float value, float minimum, float maximum);
float InvisibleSlider(const Rect& rect, float value, float minimum, float maximum, float thumbWidth);

}  // namespace Gui

}  // namespace Engine
