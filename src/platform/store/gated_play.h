#pragma once

namespace Quorvane::TapTap {

/// What the store's gate needs of the game that it holds up. As it stands, it suits a program with no room in it.
class GatedPlay {
public:
    virtual ~GatedPlay() = default;

    virtual bool PlayerCaptured() { return false; }
    virtual void ReleasePlayer() {}

    /// Gives the player control back, unless the menu is open.
    virtual void CapturePlayer() {}

    /// False only when there was a run to save and the write failed.
    virtual bool SaveRun() { return true; }

    /// No finger that is on the glass now will press anything.
    virtual void ClearInput() {}
};

}  // namespace Quorvane::TapTap
