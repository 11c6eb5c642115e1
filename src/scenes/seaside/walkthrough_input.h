#pragma once

#include <map>

#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "quorvane.h"
#include "scenes/seaside/controls.h"

namespace Quorvane::Seaside {

/// Turns keys and mouse, or fingers, into the walker's wishes for this frame. It ignores them until it has the pointer.
class SeasideWalkthroughInput final : public Component {
public:
    static constexpr int kPriority = -100;

    bool previewTouchInEditor = false;
    ENGINE_FIELDS(SeasideWalkthroughInput, previewTouchInEditor)

    /// In the unit disc.
    Vector2 Move() const { return move; }

    /// Degrees to the right and upward.
    Vector2 LookDelta() const { return lookDelta; }
    bool JumpPressed() const { return jumpPressed; }
    bool RespawnPressed() const { return respawnPressed; }
    bool SprintHeld() const { return sprintHeld; }
    bool Captured() const { return captured; }
    static bool MobileMode();

    void Capture();
    void Release();

    /// Fingers that are on the glass do nothing more until they are lifted.
    void Clear();

    void OnEnable() override { Clear(); }
    void OnStart() override { Capture(); }
    void Update() override;
    void OnGui() override { hints.Draw(captured, MobileMode(), move); }
    void OnDisable() override { Release(); }
    void OnApplicationFocus(bool focused) override { SetAttention(focused); }
    void OnApplicationPause(bool paused) override { SetAttention(!paused); }

private:
    enum class PointerRole { Ignore, Move, Look, Jump, Respawn };

    struct Pointer {
        PointerRole role;
        Vector2 previous;
    };

    static bool PressedToResume();
    void SetAttention(bool regained);
    void ForgetFrame();
    void ReadDesktop();
    void ReadTouches();
    PointerRole RoleAt(Vector2 position, const ControlLayout& layout) const;

    Vector2 move;
    Vector2 lookDelta;
    bool jumpPressed = false;
    bool respawnPressed = false;
    bool sprintHeld = false;
    bool captured = false;
    std::map<int, Pointer> pointers;
    ControlHints hints;
};

}  // namespace Quorvane::Seaside
