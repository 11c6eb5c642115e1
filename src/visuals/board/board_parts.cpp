/*
 * Sets the visibility, words, colour and place of single board parts, for the meter, the tiles and
 * the start menu. No state is kept here: a change lands on the part passed in and stays until the
 * next call.
 */
#include "visuals/board/board_parts.h"

#include "engine/scene/scene_object.h"
#include "engine/text/world_text.h"

namespace Quorvane::BoardParts {
namespace {

const PropertyName kBaseColor = "_BaseColor";
const PropertyName kEmissionColor = "_EmissionColor";

// Anchors other than the two named here fall to left alignment, so a new centred or right-hand
// anchor needs its own case.
TextAlignment AlignmentFor(TextAnchor anchor) {
    switch (anchor) {
        case TextAnchor::MiddleCenter:
            return TextAlignment::Center;
        case TextAnchor::MiddleRight:
            return TextAlignment::Right;
        default:
            return TextAlignment::Left;
    }
}

}  // namespace

void Show(const Component* part, bool shown) {
    if (part) {
        part->Owner().SetActive(shown);
    }
}

void Write(WorldText* text, std::string_view value) {
    if (text) {
        text->text = value;
    }
}

void Write(WorldText* text, std::string_view value, Color color) {
    Write(text, value);
    Tint(text, color);
}

void Tint(WorldText* text, Color color) {
    if (text) {
        text->color = color;
    }
}

// Resetting the scale drops what the scene gave the text, leaving `size` to govern it within its
// parent.
void PlaceText(WorldText* text, Vector3 position, TextAnchor anchor, float size) {
    if (text) {
        text->GetTransform().SetLocalPosition(position);
        text->GetTransform().SetLocalScale(kUnitScale);
        text->anchor = anchor;
        text->alignment = AlignmentFor(anchor);
        text->characterSize = size;
    }
}

// The colours go into the renderer's own properties, so pegs that share one material can still
// differ.
void Paint(Renderer* renderer, Color base, Color emission) {
    if (renderer) {
        renderer->Properties().SetColor(kBaseColor, base);
        renderer->Properties().SetColor(kEmissionColor, emission);
    }
}

}  // namespace Quorvane::BoardParts
