/*
 * Turns SDL events into calls on InputFeed, translating scancodes, buttons and window coordinates
 * into the engine's own. FeedInputEvent picks a helper by the event's type, and the helper passes
 * on what the engine knows and drops the rest. Positions go through the Window, since the picture
 * may fill only part of it. Nothing is stored here: the calls go out in the order in which the
 * events come in.
 */
#include "engine/host/input_events.h"

#include <SDL_events.h>

#include "engine/core/profile.h"
#include "engine/host/window.h"
#include "engine/input/input_feed.h"

namespace Engine {
namespace {

struct KeyBinding {
    SDL_Scancode scancode;
    Key key;
};

// Scancodes name a key's place on the keyboard, not its letter: on a French layout the key that
// types Z feeds Key::W. Return and the keypad's Enter share Key::Enter.
constexpr KeyBinding kKeys[] = {
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_E, Key::E},
    {SDL_SCANCODE_P, Key::P},
    {SDL_SCANCODE_Q, Key::Q},
    {SDL_SCANCODE_R, Key::R},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_X, Key::X},
    {SDL_SCANCODE_1, Key::Digit1},
    {SDL_SCANCODE_2, Key::Digit2},
    {SDL_SCANCODE_3, Key::Digit3},
    {SDL_SCANCODE_4, Key::Digit4},
    {SDL_SCANCODE_5, Key::Digit5},
    {SDL_SCANCODE_6, Key::Digit6},
    {SDL_SCANCODE_7, Key::Digit7},
    {SDL_SCANCODE_8, Key::Digit8},
    {SDL_SCANCODE_9, Key::Digit9},
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
};

// SDL repeats a finger as a mouse. That lets a touch screen work the desktop's menus, but a phone would count it twice.
bool IsEchoOfFinger(Uint32 mouse) {
    return mouse == SDL_TOUCH_MOUSEID && Profile::Current().IsPhone();
}

void FeedKey(const SDL_KeyboardEvent& event) {
    // A key that is not in the table causes no call. SDL's repeats of a held key arrive as further
    // presses, so SetKey can get true several times before its false.
    for (const KeyBinding& binding : kKeys) {
        if (binding.scancode == event.keysym.scancode) {
            InputFeed::SetKey(binding.key, event.state == SDL_PRESSED);
        }
    }
}

void FeedMotion(const SDL_MouseMotionEvent& event, const Window& window) {
    if (!IsEchoOfFinger(event.which)) {
        // SDL counts y downwards, so a move up by 3 points, yrel -3, becomes a delta of +3. The
        // delta stays in window points, while the position is converted to screen pixels.
        const Vector2 delta{static_cast<float>(event.xrel), static_cast<float>(-event.yrel)};
        InputFeed::MoveMouse(window.PointToScreen(event.x, event.y), delta);
    }
}

void FeedButton(const SDL_MouseButtonEvent& event, const Window& window) {
    if (IsEchoOfFinger(event.which) || (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT)) {
        return;
    }
    // The position goes first, with no movement, so that the button changes at the spot of this
    // event even if no motion event led there.
    InputFeed::MoveMouse(window.PointToScreen(event.x, event.y), {});
    InputFeed::SetButton(event.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right,
                         event.state == SDL_PRESSED);
}

void FeedFinger(const SDL_TouchFingerEvent& event, const Window& window) {
    const Vector2 position = window.FractionToScreen({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) {
        InputFeed::BeginTouch(event.fingerId, position);
        return;
    }
    // The lift carries a position too, so the touch is moved there before it ends.
    InputFeed::MoveTouch(event.fingerId, position);
    if (event.type == SDL_FINGERUP) {
        InputFeed::EndTouch(event.fingerId);
    }
}

}  // namespace

void FeedInputEvent(const SDL_Event& event, const Window& window) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            FeedKey(event.key);
            break;
        case SDL_MOUSEMOTION:
            FeedMotion(event.motion, window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            FeedButton(event.button, window);
            break;
        case SDL_MOUSEWHEEL:
            InputFeed::TurnWheel(event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            FeedFinger(event.tfinger, window);
            break;
        default:
            break;
    }
}

}  // namespace Engine
