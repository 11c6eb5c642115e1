#pragma once

#include <optional>

#include "engine/core/math/shapes.h"
#include "engine/scene/component.h"
#include "quorvane.h"

namespace Quorvane {

/// What the touch HUD's buttons stand for. No button gives the two choices or `AdAngerRelief`.
enum class RodedMobileAction {
    Primary,
    Secondary,
    Take,
    Cancel,
    Use,
    PreviousUse,
    NextUse,
    Rewind,
    Menu,
    Continue,
    Skip,
    PreviousChoice,
    NextChoice,
    AdReward,
    AdAngerRelief,
    AdPass,
    RewindGift
};

/// All that touch input needs to know of the screen and of the room behind it. The touch HUD is the only one there is.
/// Points and regions are in its own logical units, with y down.
class TouchSurface : public Component {
public:
    static constexpr float StickRadius = 62;

    struct ButtonHit {
        RodedMobileAction action = RodedMobileAction::Primary;
        bool available = false;

        bool operator==(const ButtonHit&) const = default;
    };

    /// What stands between the fingers and the room. `Other` is the debug console or the start recovery page.
    enum class Cover { None, Menu, Result, Other };

    virtual bool StoreBlocks() const = 0;
    virtual bool RewardDialogBlocks() const = 0;

    /// Of several, the first in the order of the enumeration.
    virtual Cover CurrentCover() const = 0;
    virtual bool CanMove() const = 0;
    virtual bool CanLook() const = 0;

    /// Gives the player control, if there is a player.
    virtual void CapturePlayer() = 0;

    /// Lays out this frame, for all that follows. A second call in one frame does nothing.
    virtual void PrepareLayout() = 0;

    /// Changes whenever the situation does, so that a finger left on the glass cannot act on the new one.
    virtual int InputContext() const = 0;

    virtual Vector2 ToLogical(Vector2 screenPoint) const = 0;
    virtual std::optional<ButtonHit> HitButton(Vector2 point) const = 0;
    virtual bool BlocksLook(Vector2 point) const = 0;
    virtual Rect MoveRegion() const = 0;
    virtual Rect LookRegion() const = 0;
    virtual Vector2 StickCenter() const = 0;
};

}  // namespace Quorvane
