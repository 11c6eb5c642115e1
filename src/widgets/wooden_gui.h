#pragma once

#include <array>

#include "engine/gui/gui.h"
#include "quorvane.h"

/// The wooden skin of the touch screens, the loading screen and the reward dialog. A picture keeps its proportions and
/// is centred in its slot; only panels stretch. One whose texture is missing is simply not drawn. Buttons and titles
/// return the rectangle in which the caller draws their text.
namespace Quorvane::RodedWoodenGUI {

inline constexpr std::array<std::string_view, 18> AssetKeys{
    "ButtonBig",      "ButtonBigPressed", "ButtonMedium", "ButtonMediumPressed", "ParchmentLarge", "ParchmentMedium",
    "ParchmentSmall", "StoneLarge",       "StoneMedium",  "StoneSmall",          "Title",          "TitleLong",
    "Close",          "NoticeGray",       "NoticeRed",    "NoticeYellow",        "Divider",        "Settings"};

struct ButtonLook {
    bool pressed = false;

    /// Takes the long picture whatever the slot's shape.
    bool primary = false;
    bool selected = false;
    bool enabled = true;
};

/// Loads the wooden set, which is otherwise done on first use. It is `Ready` when none of it is missing.
void Warmup();
bool Ready();

/// Null for a texture that is missing.
const std::shared_ptr<Texture>& Get(std::string_view key);
const std::shared_ptr<Texture>& GetReward(std::string_view key);

Rect DrawButton(const Rect& slot, ButtonLook look);
Rect DrawRewardButton(const Rect& slot, bool pressed, bool enabled, bool cancel);
Rect DrawTitle(const Rect& slot);
Rect DrawRewardTitle(const Rect& slot);

/// Dark stone for pale text, or parchment for dark.
void DrawPanel(const Rect& rect, bool parchment);
void DrawRewardPanel(const Rect& rect, bool pass);

void DrawDivider(const Rect& rect);
void DrawClose(const Rect& rect, bool pressed);
void DrawPlayIcon(const Rect& rect, bool enabled);
void DrawPassIcon(const Rect& rect, bool pressed, bool enabled);
void DrawGiftIcon(const Rect& rect, bool pressed, bool enabled);

/// Stretches the middle of a texture, while its outer `sourceBorder` pixels keep the thickness `border`.
void DrawNineSlice(const Rect& rect, const std::shared_ptr<Texture>& texture, float sourceBorder, float border,
                   bool drawCenter);

void Reset();

}  // namespace Quorvane::RodedWoodenGUI
