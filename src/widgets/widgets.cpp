/*
 * Clears the static state of the widget services one after another; the readable UI is given a
 * null through Prepare instead of a Reset call.
 */
#include "widgets/widgets.h"

#include "widgets/outcome_colors.h"
#include "widgets/portraits/form_portraits.h"
#include "widgets/readable_ui.h"
#include "widgets/text/gold_currency.h"
#include "widgets/touch/mobile_gui.h"
#include "widgets/wooden_gui.h"

namespace Quorvane {

void ResetWidgets() {
    FormPortraits::Reset();
    RodedCodexOutcomeColors::Reset();
    RodedGoldCurrency::Reset();
    RodedWoodenGUI::Reset();
    RodedMobileGUI::Reset();
    RodedReadableUI::Prepare(nullptr);
}

}  // namespace Quorvane
