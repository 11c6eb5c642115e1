#pragma once

#include <cstdint>

#include "engine/input/input.h"

/// The only place where input enters the game. The host, or a test, reports what happens as it happens, and the game
/// sees it from the next `BeginFrame` on. Positions are screen pixels from the bottom left. Main thread only.
namespace Engine::InputFeed {

/// The device's own name for a finger, which it may use again once the finger is lifted.
using Finger = std::int64_t;

void SetKey(Key key, bool down);
void SetButton(MouseButton button, bool down);
void MoveMouse(Vector2 position, Vector2 delta);
void TurnWheel(float notches);

void BeginTouch(Finger finger, Vector2 position);
void MoveTouch(Finger finger, Vector2 position);
void EndTouch(Finger finger);

/// Lets go of every key and button and cancels every touch, as when the window loses the focus.
void ReleaseAll();

void BeginFrame();

/// Forgets everything, the cursor's lock included.
void Reset();

}  // namespace Engine::InputFeed
