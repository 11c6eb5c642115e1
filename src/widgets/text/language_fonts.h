#pragma once

#include <map>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "widgets/text/localized_room.h"

namespace Engine {
class Material;
}

namespace Quorvane {

/// Puts the language's font on every world text of the scene, now and at each change of language. The authored
/// materials are shared resources, so the texts draw that font's atlas through one copy of each.
class RodedLanguageFonts final : public Component {
public:
    void Initialize(LocalizedRoom& owner);
    void Apply();

    /// The copy that stands in for `source`, or `source` itself when there is none.
    std::shared_ptr<Material> CopyOf(const std::shared_ptr<Material>& source) const;

private:
    void UseCopy(WorldText& text);

    LocalizedRoom* room = nullptr;
    std::map<std::shared_ptr<Material>, std::shared_ptr<Material>> materials;
    Subscription languageChanged;
};

}  // namespace Quorvane
