#include "widgets/widgets.h"

#include "widgets/form_portraits.h"
#include "widgets/gold_currency.h"
#include "widgets/mobile_gui.h"
#include "widgets/outcome_colors.h"
#include "widgets/readable_ui.h"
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
