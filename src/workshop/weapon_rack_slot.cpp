/*
 * Writes the caption of a rack place from its sword, such as "+7" and then its worth, or clears it
 * when the place is empty.
 */
#include "workshop/weapon_rack_slot.h"

#include <fmt/core.h>

#include "engine/text/world_text.h"
#include "model/rules/enhancement_balance.h"
#include "sword/sword.h"
#include "widgets/text/gold_currency.h"

namespace Quorvane {
namespace {

constexpr float CaptionCharacterSize = 0.007774f;
constexpr float CaptionMaximumWidth = 0.6f;

}  // namespace

void OrnakWeaponRackSlot::Refresh() {
    authoredText.Capture(caption.Get());
    RodedGoldCurrency::Set(
        caption.Get(),
        sword ? fmt::format("+{} · {} G", sword->grade, RodedEnhancementBalance::Money(sword->value)) : "");
    // Comes last, because the width to fit is that of the text just set.
    authoredText.FitWidth(caption.Get(), CaptionMaximumWidth, CaptionCharacterSize);
}

}  // namespace Quorvane
