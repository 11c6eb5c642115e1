#pragma once

#include <span>

#include "engine/core/math/vector.h"

namespace Engine {

/// The keys that the game reads, by their place on a US keyboard: W, A, S and D lie together on every layout.
enum class Key {
    // clang-format off
    A, D, E, P, Q, R, S, W, X,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Minus, Equals, LeftBracket, RightBracket,
    Left, Right, Up, Down,
    Space, Enter, Escape, LeftShift, RightShift,
    Count
    // clang-format on
};

enum class MouseButton { Left, Right, Count };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger. Positions are screen pixels from the bottom left.
struct Touch {
    /// Positive, and never given to another touch.
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;
    Vector2 startPosition;

    bool InProgress() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// What works the GUI's controls: the mouse with its left button, or on a phone the earliest finger.
struct PointerState {
    Vector2 position;
    bool held = false;
    bool pressed = false;
    bool released = false;
};

/// The devices as they stood when the frame began. `Pressed` and `Released` hold for one frame, and a stroke that
/// fits between two frames gives both. On a phone the mouse is a finger and nothing else. Main thread only.
namespace Input {

bool Held(Key key);
bool Pressed(Key key);

bool Held(MouseButton button);
bool Pressed(MouseButton button);
bool Released(MouseButton button);

/// Screen pixels from the bottom left.
Vector2 MousePosition();

/// This frame's movement, y up. It goes on while the cursor is locked.
Vector2 MouseDelta();

/// This frame's turn of the wheel in notches, positive away from the player.
float WheelDelta();

/// Every finger on the glass, earliest first, with those lifted since the last frame. Each is seen to begin in one
/// frame and to end in a later one, however short it was.
std::span<const Touch> Touches();

PointerState Pointer();

}  // namespace Input

/// What the game wants of the cursor. The host lets go of it while the window has no focus, without changing this.
namespace Cursor {

/// A locked cursor is hidden and cannot leave the window.
bool Locked();
void SetLocked(bool locked);

}  // namespace Cursor

}  // namespace Engine
