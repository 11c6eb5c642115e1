/*
 * Gives touch input tests a small HUD with fixed geometry, whose blocking states and input context
 * are plain fields that a test sets directly. Queries return those fields or constants, and the
 * hit test compares a point with three button centres.
 */
#pragma once

#include "harness/gui_probe.h"
#include "widgets/touch/touch_surface.h"

namespace Quorvane {

inline constexpr Vector2 kStick{110, 430};
inline constexpr Vector2 kMenuButton{900, 50};
inline constexpr Vector2 kUseButton{800, 50};
// Its hit is reported with false as the second value, so a touch here finds a button that cannot
// be used.
inline constexpr Vector2 kDeadButton{700, 50};

/// A stick, a look region and three buttons, in screen pixels from the top left.
class FakeHud final : public TouchSurface {
public:
    bool dialogOpen = false;
    Cover cover = Cover::None;
    int context = 0;
    // Counts the calls, so a test can tell a single capture from a repeated one.
    int captures = 0;

    bool StoreBlocks() const override { return false; }
    bool RewardDialogBlocks() const override { return dialogOpen; }
    Cover CurrentCover() const override { return cover; }
    bool CanMove() const override { return true; }
    bool CanLook() const override { return true; }
    void CapturePlayer() override { ++captures; }
    void PrepareLayout() override {}
    int InputContext() const override { return context; }
    Vector2 ToLogical(Vector2 point) const override { return Testing::FromTop(point.x, point.y); }
    bool BlocksLook(Vector2) const override { return false; }
    Rect MoveRegion() const override { return {20, 320, 220, 200}; }
    // Spans x from 360 to 960 and so contains the three buttons as well: a touch on one of them is
    // also inside the look region.
    Rect LookRegion() const override { return {360, 0, 600, 540}; }
    Vector2 StickCenter() const override { return kStick; }

    std::optional<ButtonHit> HitButton(Vector2 point) const override {
        for (const auto& [center, hit] : {std::pair{kMenuButton, ButtonHit{RodedMobileAction::Menu, true}},
                                          std::pair{kUseButton, ButtonHit{RodedMobileAction::Use, true}},
                                          std::pair{kDeadButton, ButtonHit{RodedMobileAction::Take, false}}}) {
            // The centres are 100 apart, so circles of radius 30 cannot overlap and the order of
            // the list does not matter. A point exactly 30 away misses.
            if (Distance(point, center) < 30) {
                return hit;
            }
        }
        return std::nullopt;
    }
};

}  // namespace Quorvane
