/*
 * Draws the controls and works them in the same call, so a control's rectangle has to agree from
 * pass to pass. GuiContext keeps the press that a control takes in the PointerDown pass, and later
 * passes find its owner by handler and pressed point. Taking a press or a drag uses up the event,
 * so the control called first wins. Values stay with the caller.
 */
#include "engine/core/profile.h"
#include "engine/gui/gui.h"
#include "engine/gui/gui_context.h"
#include "engine/input/input.h"

namespace Engine::Gui {
namespace {

constexpr Color kRim{0.62f, 0.56f, 0.46f, 0.9f};
constexpr Color kFace{0.27f, 0.25f, 0.23f, 0.95f};
constexpr Color kGroove{0, 0, 0, 0.45f};
constexpr Color kThumb{0.78f, 0.66f, 0.44f, 1};
constexpr float kHoverBrightness = 1.3f;
constexpr float kHeldBrightness = 0.7f;
constexpr float kDisabledAlpha = 0.5f;

constexpr float kSliderThumbWidth = 12;
constexpr float kSliderGrooveHeight = 4;

constexpr float kScrollBarWidth = 16;
constexpr float kScrollBarMargin = 5;
constexpr float kShortestScrollThumb = 24;
constexpr float kScrollPerNotch = 48;

bool PressBeganIn(const Rect& rect) {
    const GuiContext& context = GuiContext::Current();
    return context.state.enabled && context.press && context.press->handler == context.handler &&
           context.Covers(rect, context.press->point);
}

bool TakePress(const Rect& rect) {
    GuiContext& context = GuiContext::Current();
    if (context.event != GuiEvent::PointerDown || !context.state.enabled || !Hovered(rect)) {
        return false;
    }
    context.press = GuiContext::Press{context.handler, context.pointer};
    UseEvent();
    return true;
}

// Only the start of the press counts, so a thumb follows the pointer even beyond the rectangle.
bool TakeDrag(const Rect& rect) {
    if (CurrentEvent() != GuiEvent::PointerDrag || !PressBeganIn(rect)) {
        return false;
    }
    UseEvent();
    return true;
}

// This changes the shared state, so callers open a Scope first, or the fade would carry over to
// later controls.
void FadeIfDisabled() {
    State().color.a *= State().enabled ? 1 : kDisabledAlpha;
}

float Brightness(const Rect& rect) {
    if (Held(rect)) {
        return kHeldBrightness;
    }
    return State().enabled && Hovered(rect) ? kHoverBrightness : 1;
}

float WorkScrollBar(const Rect& bar, float scroll, float range) {
    // Bar height plus range is the height of the contents: a bar of 200 with a range of 200 gives
    // a thumb of 100.
    const float thumbHeight = Clamp(bar.height * bar.height / (bar.height + range), kShortestScrollThumb, bar.height);
    if (TakePress(bar) || TakeDrag(bar)) {
        scroll = range * InverseLerp(bar.y + thumbHeight / 2, bar.MaxY() - thumbHeight / 2, PointerPosition().y);
    }
    const Rect groove = bar.Inset(kScrollBarMargin, 0);
    Fill(groove, kGroove);
    Fill({groove.x, bar.y + (bar.height - thumbHeight) * scroll / range, groove.width, thumbHeight}, kThumb);
    return scroll;
}

// How far the wheel or a finger pulls the contents down.
float Pull(const Rect& rect) {
    if (CurrentEvent() == GuiEvent::Wheel && State().enabled && Hovered(rect)) {
        UseEvent();
        return Input::WheelDelta() * kScrollPerNotch;
    }
    const GuiContext& context = GuiContext::Current();
    // A press that a control has taken rules out a swipe, so dragging a slider does not scroll the
    // view too. The inverse turns screen pixels into canvas units: 30 pixels at scale 2 pull by
    // 15.
    const bool swiped = Profile::Current().IsPhone() && context.event == GuiEvent::PointerDrag && !context.press;
    return swiped && State().enabled && Hovered(rect) ? context.ToScreen().Inverse().Direction(context.pointerTravel).y
                                                      : 0;
}

Vector2 WorkScrollView(const Rect& rect, float& scroll, float contentHeight) {
    const float range = std::max(0.0f, contentHeight - rect.height);
    // Clamping also brings the scroll back when the contents have shrunk. WorkScrollBar divides by
    // the range, so it is called only above 0.
    scroll = Clamp(scroll - Pull(rect), 0, range);
    if (range > 0) {
        scroll = WorkScrollBar({rect.MaxX() - kScrollBarWidth, rect.y, kScrollBarWidth, rect.height}, scroll, range);
    }
    return {0, scroll};
}

}  // namespace

// The bar is worked before the group opens, so it lies in the outer coordinates, and the contents
// already move by the new scroll.
ScrollView::ScrollView(const Rect& rect, float& scroll, float contentHeight)
    : contents(rect, WorkScrollView(rect, scroll, contentHeight)) {}

bool Held(const Rect& rect) {
    return PressBeganIn(rect) && Hovered(rect);
}

bool InvisibleButton(const Rect& rect) {
    TakePress(rect);
    // GuiPass drops the press only after the PointerUp pass, so Held can still tell whose release
    // this is.
    if (CurrentEvent() != GuiEvent::PointerUp || !Held(rect)) {
        return false;
    }
    UseEvent();
    return true;
}

bool Button(const Rect& rect, std::string_view text, const GuiStyle& style) {
    const Scope scope;
    FadeIfDisabled();
    Fill(rect, kRim * State().backgroundColor);
    Fill(rect.Inset(1, 1), (kFace * State().backgroundColor).Brightened(Brightness(rect)));
    Label(rect, text, style);
    return InvisibleButton(rect);
}

float InvisibleSlider(const Rect& rect, float value, float minimum, float maximum, float thumbWidth) {
    if (!TakePress(rect) && !TakeDrag(rect)) {
        return value;
    }
    return Lerp(minimum, maximum,
                InverseLerp(rect.x + thumbWidth / 2, rect.MaxX() - thumbWidth / 2, PointerPosition().x));
}

float Slider(const Rect& rect, float value, float minimum, float maximum) {
    const Scope scope;
    FadeIfDisabled();
    // Undoes the mapping in InvisibleSlider, with the same thumb width: 5 between 0 and 10 on a
    // width of 112 gives 50, and the thumb's middle at 56 reads as 5 again.
    const float travel = (rect.width - kSliderThumbWidth) * InverseLerp(minimum, maximum, value);
    const Rect groove = Rect::Centered(rect.Center(), {rect.width, kSliderGrooveHeight});
    Fill(groove, kGroove);
    Fill({groove.x, groove.y, travel, groove.height}, kRim);
    Fill({rect.x + travel, rect.y, kSliderThumbWidth, rect.height}, kThumb.Brightened(Brightness(rect)));
    return InvisibleSlider(rect, value, minimum, maximum, kSliderThumbWidth);
}

}  // namespace Engine::Gui
