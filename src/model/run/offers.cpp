/*
 * Answers what the merchant's goods are called, how they are described and how far their price has
 * grown. The id alone tells a sword from a consumable, and each kind takes its name from its own
 * source: the weapon forms or the economy's items.
 */
#include "model/run/offers.h"

#include "localization/localization.h"
#include "model/forms/weapon_forms.h"
#include "model/rules/economy.h"
#include "model/rules/id_list.h"
#include "model/rules/sword_state.h"

namespace Quorvane {
namespace {

constexpr double kPriceGrowth = 3;

}  // namespace

double RodedMerchantOffer::PriceMultiplier() const {
    // After 2 purchases this is 3 * 3 = 9; a negative count acts as 0 and gives 1.
    return std::pow(kPriceGrowth, std::max(0, purchases));
}

bool RodedMerchantOffer::IsSword() const {
    return IsOneOf(id, {"sword", "worldtree", "seafood", "funerary"});
}

SwordLineage RodedMerchantOffer::Lineage(int parent, int branch) const {
    return {parent, branch, id == "worldtree", id == "seafood", id == "funerary"};
}

std::string RodedMerchantOffer::Name() const {
    if (IsSword()) {
        return RodedWeaponForms::NameForId(RodedWeaponForms::IdForOffer(*this));
    }
    const RodedItemDefinition* item = RodedEconomy::Item(id);
    // An id without a definition stands in for its own name.
    return item ? item->LocalizedName() : id;
}

std::string RodedMerchantOffer::Detail() const {
    if (IsSword()) {
        return RodedLocalization::F(id == "sword" ? "merchant.sword_detail" : "merchant.special_sword_detail", grade);
    }
    const RodedItemDefinition* item = RodedEconomy::Item(id);
    return item ? item->LocalizedDescription() : "";
}

}  // namespace Quorvane
