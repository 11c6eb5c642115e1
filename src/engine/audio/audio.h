#pragma once

#include <memory>

namespace Engine {

class Playback;

/// Keeps every sounding source moving, and tells the output's mixer what to play. Main thread only.
namespace Audio {

/// How many sounds can be heard at once.
inline constexpr int kMostVoices = 64;

/// For sources: keeps a playback going until it falls silent.
void Follow(const std::shared_ptr<Playback>& playback);

/// For the host, before and after the game's part of each frame.
void BeginFrame(double realSeconds);
void EndFrame();

/// Forgets every sound, and puts the listener's volume and pause back.
void Reset();

}  // namespace Audio

}  // namespace Engine
