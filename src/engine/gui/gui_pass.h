#pragma once

#include <cstdint>

namespace Engine {

class Overlay;
class World;

/// The GUI's share of a frame, for the host.
namespace GuiPass {

/// Calls every `OnGui` for each thing that the pointer has done, and then for the repaint, which only takes notes.
/// A locked cursor works no controls.
void Run(World& world);

/// Turns the last repaint's notes into quads. A frame that is not shown can do without.
void Paint(Overlay& overlay);

/// How many texts have had to be laid out since the last reset.
std::int64_t LayoutCount();

void Reset();

}  // namespace GuiPass

}  // namespace Engine
