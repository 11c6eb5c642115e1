#pragma once

#include <memory>

#include "engine/core/math/shapes.h"
#include "engine/render/materials/texture.h"
#include "quorvane.h"

namespace Quorvane::Seaside {

/// Where the touch controls lie, in screen pixels from the bottom left.
struct ControlLayout {
    float uiScale;
    float stickRadius;
    Rect safeRect;
    Rect stickRect;
    Rect lookRect;
    Rect jumpRect;
    Rect respawnRect;
};

ControlLayout PrepareLayout();

/// Draws the touch controls, the list of keys, or the invitation to go on.
class ControlHints {
public:
    void Draw(bool captured, bool mobile, Vector2 move);

private:
    void DrawStick(const ControlLayout& layout, Vector2 move);

    std::shared_ptr<Texture> disc;
};

}  // namespace Quorvane::Seaside
