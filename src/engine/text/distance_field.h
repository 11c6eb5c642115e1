#pragma once

#include "engine/text/typeface.h"

namespace Engine {

/// Turns a glyph's coverage into its distance from the outline, which stays sharp at any magnification. The outline
/// lies at half brightness; `spread` pixels inside it is white and as far outside black. The box grows by the spread.
GlyphImage ToDistanceField(const GlyphImage& coverage, int spread);

}  // namespace Engine
