/*
 * Gives each new finger a role and turns its movement into stick, look or button state, which the
 * static questions read from the one instance in charge. `Update` first handles blocking dialogs,
 * activity and context changes, then publishes the queued buttons, and last reads the touches,
 * which queue buttons for the next frame. `Clear` and `QuarantinePointers` forget the fingers;
 * those must be lifted and put down again to count.
 */
#include "widgets/touch/mobile_input.h"

#include <utility>

#include "engine/core/profile.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "widgets/touch/mobile_gui.h"

namespace Quorvane {
namespace {

// As a share of the stick's radius.
constexpr float kDeadZone = 0.12f;

Handle<RodedMobileInput> instance;

// The sets are 32 bits wide, so an action's value must lie between 0 and 31.
std::uint32_t Bit(RodedMobileAction action) {
    return std::uint32_t{1} << static_cast<int>(action);
}

Vector2 WithYUp(Vector2 offset) {
    return {offset.x, -offset.y};
}

Vector2 StickValue(Vector2 offset) {
    const Vector2 lean = WithYUp(offset) / TouchSurface::StickRadius;
    // Rescaling from the edge of the dead zone avoids a jump there. A lean of 0.56 gives (0.56 -
    // 0.12) / (1 - 0.12) = 0.5, and one of 0.12 gives 0.
    return lean.Normalized() * InverseLerp(kDeadZone, 1, lean.Length());
}

}  // namespace

bool RodedMobileInput::Enabled() {
    return Profile::Current().IsPhone();
}

bool RodedMobileInput::Pressed(RodedMobileAction action) {
    return OpenSurface() && instance->pressedFrame == Time::Frame() && (instance->pressed & Bit(action)) != 0;
}

Vector2 RodedMobileInput::Move() {
    return instance ? instance->move : Vector2{};
}

Vector2 RodedMobileInput::LookDelta() {
    return instance ? instance->lookDelta : Vector2{};
}

bool RodedMobileInput::CanMove() {
    const TouchSurface* open = OpenSurface();
    return open && open->CanMove();
}

bool RodedMobileInput::CanLook() {
    const TouchSurface* open = OpenSurface();
    return open && open->CanLook();
}

bool RodedMobileInput::Moving() {
    return instance && instance->HasRole(PointerRole::Move);
}

void RodedMobileInput::Clear() {
    if (RodedMobileInput* input = instance.Get()) {
        input->queued = 0;
        input->pressed = 0;
        input->lookDelta = {};
        input->QuarantinePointers();
    }
}

void RodedMobileInput::Bind(TouchSurface& hud) {
    surface = &hud;
    TakeCharge();
}

bool RodedMobileInput::ButtonHeld(RodedMobileAction action) const {
    return std::ranges::any_of(pointers, [&](const Pointer& pointer) {
        return pointer.role == PointerRole::Button && pointer.action == action;
    });
}

void RodedMobileInput::OnEnable() {
    TakeCharge();
}

void RodedMobileInput::OnDisable() {
    ClearWithTaps();
    // Another component may have taken charge since, and must not be dropped when this one is
    // disabled.
    if (instance == this) {
        instance = nullptr;
    }
}

void RodedMobileInput::OnApplicationFocus(bool value) {
    focused = value;
    ClearWithTaps();
}

void RodedMobileInput::OnApplicationPause(bool value) {
    paused = value;
    ClearWithTaps();
}

void RodedMobileInput::Update() {
    if (!surface) {
        surface = Owner().GetComponent<TouchSurface>();
    }
    if (!surface || surface->StoreBlocks() || surface->RewardDialogBlocks()) {
        Clear();
        return;
    }
    if (!FollowActivity()) {
        return;
    }
    surface->PrepareLayout();
    // The new context is stored before the comparison, so one change clears once. The clearing
    // also keeps touches that begin in this frame from being taken up below.
    if (const int now = surface->InputContext(); std::exchange(context, now) != now) {
        Clear();
    }
    // This has to come before `ReadTouches`, which fills `queued` again. A release read in this
    // frame is thus reported in the next, for that whole frame.
    pressed = std::exchange(queued, 0);
    pressedFrame = Time::Frame();
    lookDelta = {};
    if (const TouchSurface::Cover cover = surface->CurrentCover(); cover == TouchSurface::Cover::None) {
        ReadTouches();
    } else {
        HoldBehind(cover);
    }
}

const TouchSurface* RodedMobileInput::OpenSurface() {
    const TouchSurface* found = Enabled() && instance ? instance->surface.Get() : nullptr;
    return found && !found->RewardDialogBlocks() ? found : nullptr;
}

void RodedMobileInput::TakeCharge() {
    instance = this;
    // An empty context differs from any number, so the next `Update` to get that far clears once
    // more. `instance` is set first because `Clear` acts on it.
    context.reset();
    Clear();
}

void RodedMobileInput::ClearWithTaps() {
    Clear();
    RodedMobileGUI::Clear();
}

bool RodedMobileInput::FollowActivity() {
    const bool active = Enabled() && focused && !paused;
    // Both directions of the switch clear the input, but the player is captured only when touch
    // play becomes active.
    if (std::exchange(wasEnabled, active) != active) {
        Clear();
        if (active) {
            surface->CapturePlayer();
        }
    }
    return active;
}

void RodedMobileInput::ReadTouches() {
    const std::span<const Touch> touches = Input::Touches();
    for (const Touch& touch : touches) {
        HandlePointer(touch);
    }
    // A finger can vanish without an end being reported. Its entry is dropped here, or it would
    // keep its role and block the stick or the look for the next finger.
    std::erase_if(pointers,
                  [&](const Pointer& pointer) { return std::ranges::count(touches, pointer.id, &Touch::id) == 0; });
    // Unlike `lookDelta`, `move` is not zeroed at the start of a frame, so it must be stopped here
    // once no finger holds the stick.
    if (!CanMove() || !HasRole(PointerRole::Move)) {
        move = {};
    }
}

// Only the action that leaves the covering screen gets through.
void RodedMobileInput::HoldBehind(TouchSurface::Cover cover) {
    if (cover == TouchSurface::Cover::Menu) {
        pressed &= Bit(RodedMobileAction::Menu);
    } else {
        pressed &= cover == TouchSurface::Cover::Result ? Bit(RodedMobileAction::Continue) : 0;
    }
    // Unlike `Clear`, this leaves `pressed` alone, so the action kept above can still be read in
    // this frame.
    QuarantinePointers();
}

void RodedMobileInput::QuarantinePointers() {
    pointers.clear();
    quarantineFrame = Time::Frame();
    move = {};
}

bool RodedMobileInput::HasRole(PointerRole role) const {
    return std::ranges::count(pointers, role, &Pointer::role) > 0;
}

// The order decides who gets the finger: a button, then an area that blocks the look, then the
// stick, then the look. An unavailable button still swallows it, so pressing one does not turn the
// view. The stick and the look take one finger each; a further one is ignored.
RodedMobileInput::Pointer RodedMobileInput::TakeUp(int id, Vector2 point) const {
    Pointer pointer{.id = id, .previous = point};
    if (const auto hit = surface->HitButton(point)) {
        pointer.role = hit->available ? PointerRole::Button : PointerRole::Ignored;
        pointer.action = hit->action;
    } else if (surface->BlocksLook(point)) {
        pointer.role = PointerRole::Ignored;
    } else if (CanMove() && !HasRole(PointerRole::Move) && surface->MoveRegion().Contains(point)) {
        pointer.role = PointerRole::Move;
    } else if (CanLook() && !HasRole(PointerRole::Look) && surface->LookRegion().Contains(point)) {
        pointer.role = PointerRole::Look;
    }
    return pointer;
}

void RodedMobileInput::HandlePointer(const Touch& touch) {
    const Vector2 point = surface->ToLogical(touch.position);
    if (touch.phase == TouchPhase::Began && quarantineFrame != Time::Frame()) {
        pointers.push_back(TakeUp(touch.id, point));
    }
    const auto pointer = std::ranges::find(pointers, touch.id, &Pointer::id);
    if (pointer == pointers.end()) {
        return;
    }
    if (touch.InProgress()) {
        Drag(*pointer, point);
        return;
    }
    // The finger must lift over the button it began on, and that button must still be available.
    // Sliding off before lifting, or a touch that is cancelled, queues nothing.
    if (touch.phase == TouchPhase::Ended && pointer->role == PointerRole::Button &&
        surface->HitButton(point) == TouchSurface::ButtonHit{pointer->action, true}) {
        queued |= Bit(pointer->action);
    }
    pointers.erase(pointer);
}

void RodedMobileInput::Drag(Pointer& pointer, Vector2 point) {
    if (pointer.role == PointerRole::Move) {
        move = StickValue(point - surface->StickCenter());
    } else if (pointer.role == PointerRole::Look && CanLook()) {
        lookDelta += WithYUp(point - pointer.previous);
    }
    // Updated even while looking is not allowed, so the view does not leap by the distance covered
    // meanwhile once it is allowed again.
    pointer.previous = point;
}

}  // namespace Quorvane
