/*
 * Turns a form's number into its portrait through one shared cache. A number without a definition
 * yields an empty path, so it is remembered as having no picture.
 */
#include "widgets/portraits/form_portraits.h"

#include "widgets/portraits/portrait_cache.h"

namespace Quorvane::FormPortraits {
namespace {

PortraitCache<int> portraits([](const int& formId) {
    const RodedWeaponFormDefinition* form = RodedWeaponForms::Find(formId);
    return form ? form->portraitReferencePath : "";
});

}  // namespace

std::shared_ptr<Texture> Portrait(int formId) {
    return portraits.Get(formId);
}

std::shared_ptr<Texture> MenuPortrait(int formId) {
    return portraits.GetWhenLoaded(formId);
}

void Reset() {
    portraits.Clear();
}

}  // namespace Quorvane::FormPortraits
