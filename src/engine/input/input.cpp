/*
 * Collects device reports in `arriving` and gives the game a copy, `current`, that holds still for
 * a frame. BeginFrame makes the copy and then clears the collected changes, so it has to run
 * before the game reads a frame's input. Fingers take another path: each is a Contact that shows
 * the game one phase a frame, and `touches` is rebuilt from these. On a phone the left button and
 * the mouse's movement are fed in as one more finger.
 */
#include "engine/input/input.h"

#include <bitset>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/profile.h"
#include "engine/input/input_feed.h"

namespace Engine {
namespace {

// The lowest number a finger can have, set apart for the mouse. A device finger with the same
// number would be taken for it.
constexpr InputFeed::Finger kMouseFinger = std::numeric_limits<InputFeed::Finger>::min();

// Keeps the state of each switch apart from its changes since the last frame. `Switch` must be an
// enum that counts up from 0 and ends in Count, which sizes the sets.
template <class Switch>
class Switches {
public:
    bool Held(Switch which) const { return held[Index(which)]; }
    bool Pressed(Switch which) const { return pressed[Index(which)]; }
    bool Released(Switch which) const { return released[Index(which)]; }

    void Set(Switch which, bool down) {
        // A repeated report of the same state is no change, so a key that repeats while held is
        // pressed once. Down and then up within one frame leaves held false, but pressed and
        // released both true.
        if (Held(which) != down) {
            held[Index(which)] = down;
            (down ? pressed : released)[Index(which)] = true;
        }
    }

    void ReleaseAll() {
        // Must come before `held` is cleared, since it tells which switches were down. Releases
        // already noted are kept.
        released |= held;
        held.reset();
    }

    void ForgetChanges() {
        pressed.reset();
        released.reset();
    }

private:
    using Bits = std::bitset<static_cast<std::size_t>(Switch::Count)>;

    static std::size_t Index(Switch which) { return static_cast<std::size_t>(which); }

    Bits held;
    Bits pressed;
    Bits released;
};

struct Devices {
    Switches<Key> keys;
    Switches<MouseButton> buttons;
    Vector2 mousePosition;
    Vector2 mouseDelta;
    float wheelDelta = 0;

    // Held switches and the mouse position are states, not changes, and so carry over into the
    // next frame.
    void ForgetChanges() {
        keys.ForgetChanges();
        buttons.ForgetChanges();
        mouseDelta = {};
        wheelDelta = 0;
    }
};

/// A finger as the device has reported it, which can be ahead of what the game has seen.
struct Contact {
    InputFeed::Finger finger = 0;
    // What the game was last shown. It trails `position` and `ending` until Advance.
    Touch seen;
    Vector2 position;
    bool announced = false;
    // Once set, FindContact passes this contact over, and later reports for the finger no longer
    // reach it.
    std::optional<TouchPhase> ending;

    void Advance() {
        // The first frame shows Began even if the finger is already up. A tap between two frames
        // is thus Began in the next frame and Ended in the one after.
        if (!announced) {
            announced = true;
            return;
        }
        // Compares with the position last shown, so it must run before that is overwritten. From
        // (10, 10) to (14, 10) gives Moved, and without further movement Stationary a frame later.
        // An ending outranks both.
        seen.phase = ending.value_or(position == seen.position ? TouchPhase::Stationary : TouchPhase::Moved);
        seen.position = position;
    }
};

struct State {
    Devices arriving;
    Devices current;
    std::vector<Contact> contacts;
    std::vector<Touch> touches;
    int lastTouchId = 0;
    Vector2 lastFingerPosition;
    bool cursorLocked = false;
};

State state;

Contact* FindContact(InputFeed::Finger finger) {
    for (Contact& contact : state.contacts) {
        // A number that is used again while its old contact is still ending finds the new one. The
        // pointer holds only until `contacts` next changes in size.
        if (contact.finger == finger && !contact.ending) {
            return &contact;
        }
    }
    return nullptr;
}

void AdvanceTouches() {
    // Runs before the advance, so that an ended touch is shown for one whole frame and dropped in
    // the next.
    std::erase_if(state.contacts, [](const Contact& contact) { return !contact.seen.InProgress(); });
    state.touches.clear();
    for (Contact& contact : state.contacts) {
        contact.Advance();
        state.touches.push_back(contact.seen);
    }
    if (!state.touches.empty()) {
        // Contacts stay in order of arrival, so the front is the earliest finger. Its position is
        // kept for Pointer to use once no touch is left.
        state.lastFingerPosition = state.touches.front().position;
    }
}

}  // namespace

bool Input::Held(Key key) {
    return state.current.keys.Held(key);
}

bool Input::Pressed(Key key) {
    return state.current.keys.Pressed(key);
}

bool Input::Held(MouseButton button) {
    return state.current.buttons.Held(button);
}

bool Input::Pressed(MouseButton button) {
    return state.current.buttons.Pressed(button);
}

bool Input::Released(MouseButton button) {
    return state.current.buttons.Released(button);
}

Vector2 Input::MousePosition() {
    return state.current.mousePosition;
}

Vector2 Input::MouseDelta() {
    return state.current.mouseDelta;
}

float Input::WheelDelta() {
    return state.current.wheelDelta;
}

std::span<const Touch> Input::Touches() {
    return state.touches;
}

PointerState Input::Pointer() {
    if (!Profile::Current().IsPhone()) {
        return {MousePosition(), Held(MouseButton::Left), Pressed(MouseButton::Left), Released(MouseButton::Left)};
    }
    if (state.touches.empty()) {
        return {.position = state.lastFingerPosition};
    }
    const Touch& first = state.touches.front();
    // In the frame that shows the end, the pointer is released and no longer held, but still has
    // the finger's position.
    return {first.position, first.InProgress(), first.phase == TouchPhase::Began, !first.InProgress()};
}

bool Cursor::Locked() {
    return state.cursorLocked;
}

void Cursor::SetLocked(bool locked) {
    state.cursorLocked = locked;
}

void InputFeed::SetKey(Key key, bool down) {
    state.arriving.keys.Set(key, down);
}

void InputFeed::SetButton(MouseButton button, bool down) {
    if (!Profile::Current().IsPhone()) {
        state.arriving.buttons.Set(button, down);
    } else if (button == MouseButton::Left && down) {
        BeginTouch(kMouseFinger, state.arriving.mousePosition);
    } else if (button == MouseButton::Left) {
        EndTouch(kMouseFinger);
    }
}

void InputFeed::MoveMouse(Vector2 position, Vector2 delta) {
    // Stored on a phone too, because SetButton starts the mouse's finger from here.
    state.arriving.mousePosition = position;
    if (Profile::Current().IsPhone()) {
        MoveTouch(kMouseFinger, position);
    } else {
        // Several reports can come in one frame, so they add up: 3 and then 4 pixels make 7.
        state.arriving.mouseDelta += delta;
    }
}

void InputFeed::TurnWheel(float notches) {
    state.arriving.wheelDelta += notches;
}

void InputFeed::BeginTouch(Finger finger, Vector2 position) {
    // A second beginning without an end means that the end went unreported. The old touch is
    // canceled, and the new one gets its own id.
    if (Contact* lost = FindContact(finger)) {
        lost->ending = TouchPhase::Canceled;
    }
    Contact& contact = state.contacts.emplace_back();
    contact.finger = finger;
    contact.seen = {++state.lastTouchId, TouchPhase::Began, position, position};
    contact.position = position;
}

void InputFeed::MoveTouch(Finger finger, Vector2 position) {
    // A finger that is not down is ignored, such as the mouse moving on a phone without its
    // button.
    if (Contact* contact = FindContact(finger)) {
        contact->position = position;
    }
}

void InputFeed::EndTouch(Finger finger) {
    if (Contact* contact = FindContact(finger)) {
        contact->ending = TouchPhase::Ended;
    }
}

void InputFeed::ReleaseAll() {
    state.arriving.keys.ReleaseAll();
    state.arriving.buttons.ReleaseAll();
    state.arriving.mouseDelta = {};
    for (Contact& contact : state.contacts) {
        // A finger that was already lifted keeps its Ended; only those still down are canceled.
        contact.ending = contact.ending.value_or(TouchPhase::Canceled);
    }
}

void InputFeed::BeginFrame() {
    state.current = state.arriving;
    // Has to follow the copy, or the game would never see a press, a release or a movement.
    state.arriving.ForgetChanges();
    AdvanceTouches();
}

void InputFeed::Reset() {
    state = {};
}

}  // namespace Engine
