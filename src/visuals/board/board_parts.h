#pragma once

#include <string_view>

#include "engine/core/math/color.h"
#include "engine/core/math/vector.h"
#include "engine/text/text_format.h"
#include "quorvane.h"

namespace Engine {
class Component;
class Renderer;
class WorldText;
}  // namespace Engine

/// Small changes to the parts of the board and the paper. A scene may leave any part out, so each of these skips null.
namespace Quorvane::BoardParts {

void Show(const Component* part, bool shown);
void Write(WorldText* text, std::string_view value);
void Write(WorldText* text, std::string_view value, Color color);
void Tint(WorldText* text, Color color);

/// At unit scale, and aligned as its anchor suggests.
void PlaceText(WorldText* text, Vector3 position, TextAnchor anchor, float size);

/// Colours one renderer, leaving its material as it is.
void Paint(Renderer* renderer, Color base, Color emission);

}  // namespace Quorvane::BoardParts
