#pragma once

#include <span>

#include "engine/gui/gui_context.h"

namespace Engine {

class Overlay;

/// Replaces the overlay's quads with those of `commands`, which go from back to front. This is where glyphs are drawn
/// into the fonts' screen atlases.
void PaintGui(std::span<const GuiCommand> commands, Overlay& overlay);

}  // namespace Engine
