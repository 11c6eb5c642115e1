/*
 * Lists the texts among the current GUI commands, describing each one that has a layout in screen
 * pixels and dropping those that cannot be seen. The layouts are read through the commands'
 * pointers, so they must still exist when this is called.
 */
#include "engine/gui/drawn_text.h"

#include "engine/gui/gui_context.h"
#include "engine/text/font.h"

namespace Engine {
namespace {

std::u32string MissingCharacters(const GuiCommand& command) {
    std::u32string missing;
    for (const PlacedCharacter& placed : command.layout->characters) {
        if (!command.font->Face().Has(placed.character)) {
            missing += placed.character;
        }
    }
    return missing;
}

std::optional<DrawnText> Describe(const GuiCommand& command) {
    const TextLayout& layout = *command.layout;
    // An upright box around the text, even where the transform turns it.
    const Rect rect =
        command.transform.Bounding({command.textOrigin.x, command.textOrigin.y, layout.size.x, layout.size.y});
    const Rect shown = rect.Intersection(command.clip).Intersection(Gui::ScreenRect());
    const Color color = command.color * command.textColor;
    if (shown.IsEmpty() || color.a <= 0) {
        return std::nullopt;
    }
    // The input point counts upwards: on a screen 1080 high, a middle 200 from the top gives 880.
    // The em grows with the length of the transform's y axis, which a rotation leaves unchanged.
    return DrawnText{.text = layout.PlainText(),
                     .rect = rect,
                     .frame = command.transform.Bounding(command.rect),
                     .inputPoint = {shown.Center().x, Gui::ScreenRect().height - shown.Center().y},
                     .size = layout.characters.front().size * command.transform.yAxis.Length(),
                     .color = color,
                     .depth = command.depth,
                     .enabled = command.enabled,
                     .missing = MissingCharacters(command)};
}

}  // namespace

std::vector<DrawnText> Gui::DrawnTexts() {
    std::vector<DrawnText> texts;
    for (const GuiCommand& command : GuiContext::Current().commands) {
        if (std::optional<DrawnText> text = command.layout ? Describe(command) : std::nullopt) {
            texts.push_back(std::move(*text));
        }
    }
    return texts;
}

}  // namespace Engine
