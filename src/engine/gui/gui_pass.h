#pragma once

#include <cstdint>

namespace Engine {

class World;

/// The GUI's share of a frame, for the host.
namespace GuiPass {

/// Calls every `OnGui` for each thing that the pointer has done, and then for the repaint, which only takes notes.
/// They become quads if the frame is drawn. A locked cursor works no controls.
void Run(World& world);

/// How many texts have had to be laid out since the last reset.
std::int64_t LayoutCount();

void Reset();

}  // namespace GuiPass

}  // namespace Engine
