/*
 * Turns keys, mouse or touches into one frame's worth of movement, look and button flags. Update
 * wipes the last frame's values, then reads a device only while input is captured; otherwise it
 * waits for a click or touch to capture it. For touches, a map from touch id to role persists
 * between frames, so a finger keeps the job it was given where it landed. Losing attention or
 * pressing Escape releases the capture.
 */
#include "scenes/seaside/walkthrough_input.h"

#include <algorithm>

#include "engine/core/profile.h"
#include "engine/input/application.h"
#include "engine/input/screen.h"
#include "workshop/walk_keys.h"

namespace Quorvane::Seaside {
namespace {

constexpr float kMouseDegreesPerPixel = 0.09f;
constexpr float kTouchDegreesPerUnit = 0.18f;
constexpr float kDeadZone = 0.12f;

bool Attended() {
    return Application::Focused() && !Application::Paused();
}

Vector2 StickPush(Vector2 position, const ControlLayout& layout) {
    const Vector2 offset = (position - layout.stickRect.Center()) / layout.stickRadius;
    // Rescales the push beyond the dead zone to start from zero, so there is no jump in speed at
    // its edge: 0.56 gives (0.56 - 0.12) / 0.88 = 0.5.
    return offset.Normalized() * InverseLerp(kDeadZone, 1, offset.Length());
}

}  // namespace

bool SeasideWalkthroughInput::MobileMode() {
    return Profile::Current().IsPhone();
}

void SeasideWalkthroughInput::Capture() {
    if (ActiveAndEnabled() && Attended()) {
        // Clearing marks the touch that resumed the walk as ignored, so it can't also jump or
        // look.
        Clear();
        captured = true;
        Cursor::SetLocked(!MobileMode());
    }
}

void SeasideWalkthroughInput::Release() {
    captured = false;
    Clear();
    Cursor::SetLocked(false);
}

void SeasideWalkthroughInput::Clear() {
    ForgetFrame();
    pointers.clear();
    for (const Touch& touch : Input::Touches()) {
        // Fingers already down stay without effect until they lift, since a role is given only to
        // an id not yet in the map.
        pointers[touch.id] = {PointerRole::Ignore, touch.position};
    }
}

void SeasideWalkthroughInput::Update() {
    // Comes before the attention check, so a held key doesn't keep the walker moving while the
    // window is unattended.
    ForgetFrame();
    if (!Attended()) {
        return;
    }
    if (Input::Pressed(Key::Escape)) {
        Release();
    } else if (captured && MobileMode()) {
        ReadTouches();
    } else if (captured) {
        ReadDesktop();
    } else if (PressedToResume()) {
        Capture();
    }
}

bool SeasideWalkthroughInput::PressedToResume() {
    if (MobileMode()) {
        return std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase) > 0;
    }
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    return Input::Pressed(MouseButton::Left) && screen.Contains(Input::MousePosition());
}

void SeasideWalkthroughInput::SetAttention(bool regained) {
    if (!regained) {
        Release();
    } else if (MobileMode()) {
        // A phone resumes by itself, while the desktop stays released until a click inside the
        // window.
        Capture();
    } else {
        Clear();
    }
}

void SeasideWalkthroughInput::ForgetFrame() {
    move = lookDelta = {};
    jumpPressed = respawnPressed = sprintHeld = false;
}

void SeasideWalkthroughInput::ReadDesktop() {
    move = ClampLength(WalkKeyAxes(), 1);
    sprintHeld = Input::Held(Key::LeftShift) || Input::Held(Key::RightShift);
    jumpPressed = Input::Pressed(Key::Space);
    respawnPressed = Input::Pressed(Key::R);
    // Without the lock the mouse is moving a free cursor, and that shouldn't turn the view.
    if (Cursor::Locked()) {
        lookDelta = Input::MouseDelta() * kMouseDegreesPerPixel;
    }
}

void SeasideWalkthroughInput::ReadTouches() {
    const ControlLayout layout = PrepareLayout();
    // Drops finished touches first, which frees their roles for fingers that land in this same
    // frame.
    std::erase_if(pointers, [](const auto& entry) {
        return std::ranges::none_of(Input::Touches(),
                                    [&](const Touch& touch) { return touch.id == entry.first && touch.InProgress(); });
    });
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began && !pointers.contains(touch.id)) {
            const PointerRole role = RoleAt(touch.position, layout);
            pointers[touch.id] = {role, touch.position};
            // Set only in the frame the finger lands, so holding the button doesn't repeat the
            // jump. The |= keeps a press when another finger lands after it.
            jumpPressed |= role == PointerRole::Jump;
            respawnPressed |= role == PointerRole::Respawn;
        }
        const auto found = pointers.find(touch.id);
        if (found == pointers.end()) {
            continue;
        }
        Pointer& pointer = found->second;
        if (pointer.role == PointerRole::Look) {
            // Dividing by uiScale makes a swipe turn equally far at any resolution: 20 pixels at
            // scale 2 are 10 units, or 1.8 degrees. A new finger starts with no difference, as its
            // previous position is where it landed.
            lookDelta += (touch.position - pointer.previous) / layout.uiScale * kTouchDegreesPerUnit;
        } else if (pointer.role == PointerRole::Move) {
            move = StickPush(touch.position, layout);
        }
        pointer.previous = touch.position;
    }
}

SeasideWalkthroughInput::PointerRole SeasideWalkthroughInput::RoleAt(Vector2 position,
                                                                     const ControlLayout& layout) const {
    const auto vacant = [this](PointerRole role) {
        return std::ranges::none_of(pointers, [role](const auto& entry) { return entry.second.role == role; });
    };
    // The buttons are tested first because they lie over the look area. Stick and look take one
    // finger each; a second finger on the stick falls through to the look test and may end up
    // ignored.
    if (layout.respawnRect.Contains(position)) {
        return PointerRole::Respawn;
    }
    if (layout.jumpRect.Contains(position)) {
        return PointerRole::Jump;
    }
    if (layout.stickRect.Contains(position) && vacant(PointerRole::Move)) {
        return PointerRole::Move;
    }
    return layout.lookRect.Contains(position) && vacant(PointerRole::Look) ? PointerRole::Look : PointerRole::Ignore;
}

}  // namespace Quorvane::Seaside
