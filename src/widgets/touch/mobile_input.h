#pragma once

#include <cstdint>
#include <vector>

#include "widgets/touch/touch_surface.h"

namespace Engine {
struct Touch;
}

namespace Quorvane {

/// Turns fingers into a stick, a look drag and button actions, so that play never sees a touch. On the desktop every
/// question is answered with false or zero.
class RodedMobileInput final : public Component {
public:
    /// Ahead of all who read it.
    static constexpr int kPriority = -1000;

    /// Whether the game is played by touch.
    static bool Enabled();

    /// True for one frame: the one after the finger left the action's button.
    static bool Pressed(RodedMobileAction action);

    /// The stick, inside the unit disc, and this frame's drag in the HUD's units. Both have y up.
    static Vector2 Move();
    static Vector2 LookDelta();
    static bool CanMove();
    static bool CanLook();

    /// Whether a finger is on the stick.
    static bool Moving();

    /// Drops all that is pending, and ignores the fingers now on the glass until they are lifted. The GUI's taps are
    /// left alone: this runs in every frame behind a dialog, whose buttons must go on working.
    static void Clear();

    /// Without this, it looks for a surface on its own object.
    void Bind(TouchSurface& hud);

    /// Whether a finger that began on the action's button is still down, wherever it is now.
    bool ButtonHeld(RodedMobileAction action) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool value) override;
    void OnApplicationPause(bool value) override;
    void Update() override;

private:
    enum class PointerRole { Ignored, Move, Look, Button };

    struct Pointer {
        int id = 0;
        PointerRole role = PointerRole::Ignored;
        RodedMobileAction action = RodedMobileAction::Primary;
        Vector2 previous;
    };

    /// The surface of the component in charge, unless touch play is off or the reward dialog blocks it.
    static const TouchSurface* OpenSurface();

    void TakeCharge();
    void ClearWithTaps();
    bool FollowActivity();
    void ReadTouches();
    void HoldBehind(TouchSurface::Cover cover);
    void QuarantinePointers();
    bool HasRole(PointerRole role) const;
    Pointer TakeUp(int id, Vector2 point) const;
    void HandlePointer(const Touch& touch);
    void Drag(Pointer& pointer, Vector2 point);

    Handle<TouchSurface> surface;
    std::vector<Pointer> pointers;
    std::optional<int> context;
    bool focused = true;
    bool paused = false;
    bool wasEnabled = false;

    /// Sets of actions, one bit for each.
    std::uint32_t queued = 0;
    std::uint32_t pressed = 0;
    std::int64_t pressedFrame = -1;

    /// A touch is only taken up in the frame in which it begins, and not if that is this one.
    std::int64_t quarantineFrame = -1;
    Vector2 move;
    Vector2 lookDelta;
};

}  // namespace Quorvane
