/*
 * Records drawing calls as commands in one shared context and answers questions about the pointer
 * and the screen. Fills, textures and labels add a command only during a repaint, and each takes
 * the depth, colour, transform and clip in force at that moment. Groups narrow the clip and shift
 * the offset while they live, so they must end in the reverse order of their start.
 */
#include "engine/gui/gui.h"

#include "engine/gui/gui_context.h"
#include "engine/input/screen.h"
#include "engine/render/materials/texture.h"

namespace Engine {
namespace {

constexpr Rect kWholeTexture{0, 0, 1, 1};

GuiCommand& AddCommand(const Rect& rect, Color tint) {
    GuiContext& context = GuiContext::Current();
    // This refers into a growing list, so a caller should fill in its command before it adds
    // another.
    GuiCommand& command = context.commands.emplace_back();
    command.depth = context.state.depth;
    command.sequence = static_cast<int>(context.commands.size());
    command.transform = context.ToScreen();
    command.clip = context.clip;
    command.rect = rect;
    command.color = context.state.color * tint;
    command.enabled = context.state.enabled;
    return command;
}

}  // namespace

GuiContext& GuiContext::Current() {
    static GuiContext context;
    return context;
}

namespace Gui {

GuiEvent CurrentEvent() {
    return GuiContext::Current().event;
}

void UseEvent() {
    // A repaint cannot be used up, or the controls after this one would not draw.
    if (!IsRepaint()) {
        GuiContext::Current().event = GuiEvent::Used;
    }
}

GuiState& State() {
    return GuiContext::Current().state;
}

Group::Group(const Rect& rect, Vector2 scroll)
    : outerOffset(GuiContext::Current().offset), outerClip(GuiContext::Current().clip) {
    GuiContext& context = GuiContext::Current();
    // The clip is worked out before the offset moves, because the rectangle is in the outer
    // group's coordinates.
    context.clip = context.clip.Intersection(context.ToScreen().Bounding(rect));
    // A group at (100, 50) scrolled by (0, 20) shifts the offset by (100, 30).
    context.offset += rect.Position() - scroll;
}

Group::~Group() {
    GuiContext::Current().offset = outerOffset;
    GuiContext::Current().clip = outerClip;
}

Rect ScreenRect() {
    return {0, 0, Screen::Size().x, Screen::Size().y};
}

Vector2 FromScreen(Vector2 point) {
    // The point comes from the bottom left and is flipped first: on a screen 1080 high, a y of
    // 1000 becomes 80. PointerPosition needs no flip, as the context's pointer already counts from
    // the top.
    return GuiContext::Current().ToScreen().Inverse().Point({point.x, Screen::Size().y - point.y});
}

Vector2 PointerPosition() {
    const GuiContext& context = GuiContext::Current();
    return context.ToScreen().Inverse().Point(context.pointer);
}

bool Hovered(const Rect& rect) {
    const GuiContext& context = GuiContext::Current();
    return context.Covers(rect, context.pointer);
}

void Fill(const Rect& rect, Color tint) {
    if (IsRepaint()) {
        AddCommand(rect, tint);
    }
}

void DrawTexture(const Rect& rect, const std::shared_ptr<Texture>& texture, Color tint) {
    DrawTexturePart(rect, texture, kWholeTexture, tint);
}

void DrawFitted(const Rect& rect, const std::shared_ptr<Texture>& texture, Color tint) {
    DrawTexture(FitTexture(rect, texture), texture, tint);
}

Rect FitTexture(const Rect& rect, const std::shared_ptr<Texture>& texture) {
    if (!texture || rect.IsEmpty()) {
        return rect;
    }
    const Vector2 size{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    // The smaller ratio lets the whole texture fit: 200 x 100 in a square of 100 takes 0.5 and
    // becomes 100 x 50, centred.
    return Rect::Centered(rect.Center(), size * std::min(rect.width / size.x, rect.height / size.y));
}

void DrawTexturePart(const Rect& rect, const std::shared_ptr<Texture>& texture, const Rect& part, Color tint) {
    if (IsRepaint() && texture) {
        GuiCommand& command = AddCommand(rect, tint);
        command.texture = texture;
        command.texturePart = part;
    }
}

void Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    if (!IsRepaint() || text.empty()) {
        return;
    }
    const TextLayout& layout = style.Layout(text, rect.width);
    const std::shared_ptr<Font>& font = style.FontInUse();
    GuiCommand& command = AddCommand(rect, kWhite);
    command.font = font;
    // Only the address is kept, so the layout must stay in place for as long as the command is in
    // use.
    command.layout = &layout;
    command.textOrigin = style.Place(layout, rect).Position();
    command.textColor = style.textColor;
    if (style.clips) {
        command.clip = command.clip.Intersection(command.transform.Bounding(rect));
    }
}

}  // namespace Gui

}  // namespace Engine
