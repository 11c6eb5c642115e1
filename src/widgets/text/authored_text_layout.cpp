/*
 * Keeps a snapshot of each captured text, keyed by its handle, and writes it back in part or in
 * full. Capture has to run before a display alters the text, since whatever it finds then becomes
 * the reference. The other methods look the snapshot up and never change it.
 */
#include "widgets/text/authored_text_layout.h"

#include "engine/scene/scene_object.h"
#include "engine/text/world_text.h"

namespace Quorvane {

void RodedAuthoredTextLayout::Capture(const WorldText* text) {
    if (!text || TryGet(text)) {
        return;
    }
    const Transform& transform = text->GetTransform();
    styles[text] = {.characterSize = text->characterSize,
                    .width = text->Width(),
                    .fontSize = text->fontSize,
                    .fontStyle = text->fontStyle,
                    .anchor = text->anchor,
                    .alignment = text->alignment,
                    .position = transform.LocalPosition(),
                    .scale = transform.LocalScale(),
                    .rotation = transform.LocalRotation(),
                    .color = text->color};
}

void RodedAuthoredTextLayout::CaptureHierarchy(const Transform& root) {
    root.Owner().ForEachComponentInChildren<WorldText>(Search::IncludeInactive,
                                                       [&](const WorldText& text) { Capture(&text); });
}

const RodedAuthoredTextLayout::Style* RodedAuthoredTextLayout::TryGet(const WorldText* text) const {
    const auto found = styles.find(text);
    // The pointer leads into the map and stays valid when further texts are captured, because an
    // unordered map does not move its elements.
    return found == styles.end() ? nullptr : &found->second;
}

void RodedAuthoredTextLayout::ApplyTypography(WorldText* text, const WorldText* model, bool restoreColor) const {
    // The model need only have been captured. Position, scale and rotation are left alone, so a
    // text can borrow another's typography without moving.
    const Style* style = TryGet(model ? model : text);
    if (!text || !style) {
        return;
    }
    text->characterSize = style->characterSize;
    text->fontSize = style->fontSize;
    text->fontStyle = style->fontStyle;
    text->anchor = style->anchor;
    text->alignment = style->alignment;
    if (restoreColor) {
        text->color = style->color;
    }
}

void RodedAuthoredTextLayout::Restore(WorldText* text, bool restoreColor) const {
    if (const Style* style = TryGet(text)) {
        // Passing no model selects the text's own snapshot, the same one that supplies the
        // transform below.
        ApplyTypography(text, nullptr, restoreColor);
        Transform& transform = text->GetTransform();
        transform.SetLocalPosition(style->position);
        transform.SetLocalRotation(style->rotation);
        transform.SetLocalScale(style->scale);
    }
}

void RodedAuthoredTextLayout::FitWidth(WorldText* text, float maxWidth, float fallbackSize,
                                       const WorldText* model) const {
    if (!text) {
        return;
    }
    const Style* style = TryGet(model ? model : text);
    // Starting again from the full size lets a short text grow back after a long one, where
    // repeated calls would otherwise keep shrinking it.
    text->characterSize = style ? style->characterSize : fallbackSize;
    // With a captured width of 3 and a limit of 2 the text may still fill 3.
    text->ShrinkToWidth(style ? std::max(maxWidth, style->width) : maxWidth);
}

}  // namespace Quorvane
