#pragma once

#include "engine/gui/gui_transform.h"
#include "quorvane.h"

/// The rail at the top right of a touch screen, where notice cards, relic receipts and the fever strip stand.
namespace Quorvane::RodedMobileNoticeLayout {

inline constexpr Rect Card{0, 118, 168, 76};
inline constexpr Rect Fever{0, 94, 168, 22};

constexpr Rect Proc(int index) {
    return {0, 118 + 50 * static_cast<float>(index), 168, 48};
}

/// How large the touch canvas comes out in a safe area. It is never next to nothing.
float Scale(const Rect& safe);

/// The transform in which the rail's rectangles are given.
GuiTransform Matrix();

void Background(const Rect& rect);

}  // namespace Quorvane::RodedMobileNoticeLayout
