#pragma once

namespace Engine {}

/// The game is written in the engine's terms, so it sees the engine's names unqualified.
namespace Quorvane {
using namespace Engine;
}
