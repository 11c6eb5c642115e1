/*
 * Loads portraits in the background and keeps them by form id until Reset. Portrait takes the
 * result of the request, while MenuPortrait returns null until the load is done.
 */
#include "widgets/form_portraits.h"

#include <map>
#include <utility>

#include "engine/core/resources.h"
#include "engine/render/texture.h"

namespace Quorvane::FormPortraits {
namespace {

struct Slot {
    std::optional<ResourceRequest<Texture>> request;
    std::shared_ptr<Texture> portrait;
};

std::map<int, Slot> slots;

Slot& Requested(int formId) {
    // An unknown id also gets a slot, but no request, so it is looked up once and yields null.
    const auto [slot, isNew] = slots.try_emplace(formId);
    if (const RodedWeaponFormDefinition* form = isNew ? RodedWeaponForms::Find(formId) : nullptr) {
        slot->second.request = Resources::LoadAsync<Texture>(form->portraitReferencePath);
    }
    return slot->second;
}

}  // namespace

std::shared_ptr<Texture> Portrait(int formId) {
    Slot& slot = Requested(formId);
    if (slot.request) {
        // The request is emptied as it is taken, so its result is fetched once.
        slot.portrait = std::exchange(slot.request, std::nullopt)->Get();
    }
    return slot.portrait;
}

std::shared_ptr<Texture> MenuPortrait(int formId) {
    const Slot& slot = Requested(formId);
    return slot.request && !slot.request->Done() ? nullptr : Portrait(formId);
}

void Reset() {
    slots.clear();
}

}  // namespace Quorvane::FormPortraits
