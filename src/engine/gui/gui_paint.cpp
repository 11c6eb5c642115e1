#include "engine/gui/gui_paint.h"

#include <utility>

#include "engine/render/overlay.h"
#include "engine/text/font.h"

namespace Engine {
namespace {

// A glyph larger than this on the screen is a magnified picture.
constexpr float kLargestGlyph = 256;

// Small letters keep an even rhythm only if they can stand between pixels.
constexpr float kFineGlyphLimit = 32;
constexpr float kPenStepsPerPixel = 4;

// Cuts the quads of one command to its clip and hands them to the overlay.
class QuadWriter {
public:
    QuadWriter(Overlay& overlay, const GuiTransform& transform, const Rect& screenClip)
        : overlay(overlay), transform(transform), clip(transform.Inverse().Bounding(screenClip)) {}

    void Add(const Rect& rect, const std::shared_ptr<Texture>& texture, const Rect& part, Color color) const {
        const Rect shown = rect.Intersection(clip);
        if (shown.IsEmpty() || color.a <= 0) {
            return;
        }
        const std::array bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
        const auto corner = [&](float x, float y) {
            const Vector2 uv{part.x + part.width * (x - rect.x) / rect.width,
                             part.MaxY() - part.height * (y - rect.y) / rect.height};
            return OverlayVertex{transform.Point({x, y}), uv, bytes};
        };
        overlay.Add(texture, std::array{corner(shown.x, shown.y), corner(shown.MaxX(), shown.y),
                                        corner(shown.MaxX(), shown.MaxY()), corner(shown.x, shown.MaxY())});
    }

private:
    Overlay& overlay;
    GuiTransform transform;
    Rect clip;
};

// Few sizes are told apart, so that a text that swells does not fill the atlas in a moment.
float PictureSize(float screenSize) {
    const float steps = screenSize < kFineGlyphLimit ? 2 : 1;
    return Clamp(std::round(screenSize * steps) / steps, 1, kLargestGlyph);
}

// Each picture is made for its size on the screen and lands on whole pixels, so nothing is resampled.
void PaintUprightText(Overlay& overlay, const GuiCommand& command, const Rect& clip) {
    const QuadWriter quads(overlay, {}, clip);
    GlyphAtlas& atlas = command.font->ScreenAtlas();
    for (const PlacedCharacter& placed : command.layout->characters) {
        const float screenSize = placed.size * command.transform.yAxis.y;
        const float size = PictureSize(screenSize);
        const float steps = size < kFineGlyphLimit && !IsCjk(placed.character) ? kPenStepsPerPixel : 1;
        const Vector2 pen = command.transform.Point(command.textOrigin + placed.pen);
        const float x = std::round(pen.x * steps) / steps;
        const AtlasGlyph& glyph = atlas.Glyph({placed.character, size, placed.style, x - std::floor(x), true});
        const Rect rect = glyph.RectAt({std::floor(x), std::round(pen.y)}, std::max(1.0f, screenSize / kLargestGlyph));
        quads.Add(rect, atlas.GetTexture(), glyph.part, placed.Ink(command.textColor) * command.color);
    }
}

void PaintSlantedText(Overlay& overlay, const GuiCommand& command, const Rect& clip) {
    const QuadWriter quads(overlay, command.transform, clip);
    GlyphAtlas& atlas = command.font->ScreenAtlas();
    for (const PlacedCharacter& placed : command.layout->characters) {
        const float size = PictureSize(placed.size * command.transform.yAxis.Length());
        const AtlasGlyph& glyph = atlas.Glyph({.character = placed.character, .size = size, .style = placed.style});
        quads.Add(glyph.RectAt(command.textOrigin + placed.pen, placed.size / size), atlas.GetTexture(), glyph.part,
                  placed.Ink(command.textColor) * command.color);
    }
}

// A rule thinner than a pixel would come and go with its place. It becomes one pixel thick and as much fainter.
void PaintUprightFill(Overlay& overlay, const GuiCommand& command, const Rect& clip) {
    const Rect rect = command.transform.Bounding(command.rect);
    if (!command.rect.IsEmpty()) {
        const Vector2 size{std::max(rect.width, 1.0f), std::max(rect.height, 1.0f)};
        const float share = rect.width * rect.height / (size.x * size.y);
        QuadWriter(overlay, {}, clip)
            .Add(Rect::Centered(rect.Center(), size), nullptr, {}, command.color * kWhite.WithAlpha(share));
    }
}

void PaintCommand(Overlay& overlay, const GuiCommand& command) {
    const Rect clip = command.clip.Intersection(Gui::ScreenRect());
    if (clip.IsEmpty()) {
        return;
    }
    const GuiTransform& transform = command.transform;
    if (command.layout && transform.IsUpright() && Approximately(transform.xAxis.x, transform.yAxis.y)) {
        PaintUprightText(overlay, command, clip);
    } else if (command.layout) {
        PaintSlantedText(overlay, command, clip);
    } else if (!command.texture && transform.IsUpright()) {
        PaintUprightFill(overlay, command, clip);
    } else {
        QuadWriter(overlay, transform, clip).Add(command.rect, command.texture, command.texturePart, command.color);
    }
}

}  // namespace

void PaintGui(std::span<const GuiCommand> commands, Overlay& overlay) {
    const auto paintAll = [&] {
        overlay.Clear();
        for (const GuiCommand& command : commands) {
            PaintCommand(overlay, command);
        }
    };
    paintAll();
    const Font* checked = nullptr;
    for (const GuiCommand& command : commands) {
        if (command.font && std::exchange(checked, command.font.get()) != command.font.get()) {
            command.font->ScreenAtlas().RebuildIfFull(paintAll);
        }
    }
}

}  // namespace Engine
