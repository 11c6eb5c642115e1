#pragma once

#include "interface/hud/hud_layout.h"
#include "interface/hud/hud_painter.h"
#include "widgets/text/cached_text.h"

namespace Quorvane {

class RodedDragonTribute;
class RodedMobileInput;
class Workshop;

/// The controls of touch play. It holds no state of the game: each frame it lays itself out from the room's touch view
/// model, touch input tests fingers against that layout, and the GUI pass draws it.
class RodedMobileHUD final : public TouchSurface {
public:
    void Initialize(Workshop& owner);

    const HudLayout& Layout() const { return layout; }

    /// Where a point of the canvas is on the screen, from the bottom left.
    Vector2 ToScreen(Vector2 point) const;

    /// The middle of an action's button on the screen, if it has one now.
    std::optional<Vector2> ButtonScreenPoint(RodedMobileAction action) const;

    bool StoreBlocks() const override;
    bool RewardDialogBlocks() const override;
    Cover CurrentCover() const override;
    bool CanMove() const override;
    bool CanLook() const override;
    void CapturePlayer() override;

    void PrepareLayout() override;
    int InputContext() const override { return inputContext; }
    Vector2 ToLogical(Vector2 screenPoint) const override;
    std::optional<ButtonHit> HitButton(Vector2 point) const override;
    bool BlocksLook(Vector2 point) const override;
    Rect MoveRegion() const override;
    Rect LookRegion() const override;
    Vector2 StickCenter() const override { return layout.StickCenter(); }

    void OnGui() override;
    void OnDisable() override;

private:
    bool ResultVisible() const;
    bool Visible() const;
    int Situation() const;

    void LayOutStartScreen();
    void LayOutOpening();
    void LayOutPlay();
    void LayOutAdButtons();
    void LayOutAnvilButtons();
    void LayOutPanels();

    Handle<Workshop> room;
    Handle<RodedDragonTribute> dragon;
    Handle<RodedMobileInput> input;
    HudLayout layout;
    HudPainter painter;
    std::int64_t layoutFrame = -1;
    int inputContext = -1;
    CachedText<std::string> useLabel;
};

}  // namespace Quorvane
