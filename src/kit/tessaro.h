#pragma once

namespace Engine {}

/// The kit is written in the engine's terms, and knows nothing of the game.
namespace Tessaro {
using namespace Engine;
}
