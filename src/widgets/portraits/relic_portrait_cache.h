#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "quorvane.h"

namespace Engine {
class Texture;
}

namespace Quorvane {

/// The one place where the portraits of relics and consumables are loaded. They are kept for as long as some object
/// that shows them has this component on it. One that is missing is null.
class RodedRelicPortraitCache final : public Component {
public:
    static void Attach(SceneObject& host);
    static const std::shared_ptr<Texture>& Get(const std::string& id);

    /// Null until the portrait has loaded in the background.
    static const std::shared_ptr<Texture>& GetForMenu(const std::string& id);

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Quorvane
