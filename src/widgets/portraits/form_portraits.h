#pragma once

#include <memory>

#include "model/forms/weapon_forms.h"

namespace Engine {
class Texture;
}

// The portraits of the weapon forms. Each is kept once it has loaded, and one that is missing is null.

namespace Quorvane {

namespace FormPortraits {

std::shared_ptr<Texture> Portrait(int formId);

/// Never holds up the frame: it is null until the portrait has loaded in the background.
std::shared_ptr<Texture> MenuPortrait(int formId);

void Reset();

}  // namespace FormPortraits

namespace RodedCodex {

inline std::shared_ptr<Texture> Picture(const RodedCodexEntry& entry) {
    return FormPortraits::Portrait(entry.id);
}

}  // namespace RodedCodex

}  // namespace Quorvane
