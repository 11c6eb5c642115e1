#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/text/text_format.h"
#include "quorvane.h"

namespace Engine {
class Font;
class Material;
class WorldText;
}  // namespace Engine

namespace Quorvane {

/// Puts the coins into the world text on its object, and keeps them level with the digits. `RodedGoldCurrency::Set`
/// adds it when that text first shows gold.
class RodedGoldTextAlignment final : public Component {
public:
    void SetCurrency(std::string_view value, const std::shared_ptr<Material>& coin);
    void ClearCurrencyMaterial();

    /// Also takes the coin's material off a text that has since been given other contents.
    void Align();

    void LateUpdate() override { Align(); }

private:
    /// What the size of a digit depends on.
    struct Typography {
        const Font* font = nullptr;
        int size = 0;
        FontStyle style = FontStyle::Normal;

        bool operator==(const Typography&) const = default;
    };

    WorldText* Text();
    static Typography TypographyOf(const WorldText& text);

    Handle<WorldText> target;

    /// Set for as long as it is bound.
    std::shared_ptr<Material> currencyMaterial;
    std::string source;
    std::string formatted;
    std::optional<Typography> formattedFor;
    std::optional<Typography> alignedFor;
    float previousScale = -1;
};

}  // namespace Quorvane
