/*
 * Resets the model's services in a fixed order that starts with the save store.
 */
#include "model/reset.h"

#include "engine/core/io/preferences.h"
#include "localization/localization.h"
#include "model/forms/weapon_forms.h"
#include "model/progress/achievements.h"
#include "model/progress/codex.h"
#include "model/rules/economy.h"
#include "model/save/save_profile.h"
#include "model/save/save_slots.h"
#include "model/save/save_store.h"
#include "model/settings/user_settings.h"

namespace Quorvane {

void ResetModel() {
    // Goes first because a background write reports back to the kept document that started it, and
    // the codex and achievements forget theirs below.
    RodedSaveStore::Reset();
    RodedSaveSlots::Reset();
    RodedTapTapSaveProfile::Reset();
    RodedUserSettings::Reset();
    RodedCodex::Reset();
    RodedAchievements::Reset();
    RodedWeaponForms::Reset();
    RodedEconomy::Reload();
    RodedLocalization::Reset();
    Preferences::Reset();
}

}  // namespace Quorvane
