#pragma once

#include "engine/gui/gui.h"
#include "quorvane.h"

namespace Quorvane {

/// The state of a fever's show at one moment.
struct FeverShow {
    float age = 0;

    /// Its strength, which flickers out at the end.
    float amount = 0;

    /// 1 at a blow, and dying away.
    float impact = 0;
    float screenFlash = 0;
};

/// What a fever draws over the picture: a wash of its colour, rays that stream outward, and its announcement.
class FeverScreen {
public:
    FeverScreen();

    void Draw(const FeverShow& show, const std::shared_ptr<Font>& font) const;

private:
    void DrawRays(const FeverShow& show) const;

    std::shared_ptr<Texture> ray;
};

}  // namespace Quorvane
