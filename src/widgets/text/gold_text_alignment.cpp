/*
 * Binds a coin material to a world text and keeps a shader offset in step with the font's digits.
 * `SetCurrency` puts the coin in the material list, writes the formatted string and ends in
 * `Align`, which `LateUpdate` repeats. The typography and scale last used are remembered, so
 * formatting and alignment are redone only after a change.
 */
#include "widgets/text/gold_text_alignment.h"

#include "engine/core/strings/utf8.h"
#include "engine/scene/scene_object.h"
#include "engine/text/world_text.h"
#include "widgets/text/gold_currency.h"

namespace Quorvane {

void RodedGoldTextAlignment::SetCurrency(std::string_view value, const std::shared_ptr<Material>& coin) {
    WorldText* text = Text();
    if (!text) {
        return;
    }
    // `Align` looks for the coin as material 1, so it must sit in the second slot. Slot 0 keeps
    // the text's own material, or the font's when there is none.
    if (text->materials.size() < 2 || text->materials[1] != coin) {
        text->materials = {text->GetMaterial() ? text->GetMaterial() : text->FontInUse().WorldMaterial(), coin};
    }
    currencyMaterial = coin;
    text->richText = true;
    if (const Typography now = TypographyOf(*text); value != source || now != formattedFor) {
        const int side = std::max(1, RodedGoldCurrency::Digit(now.font, now.size, now.style).Height());
        formatted = RodedGoldCurrency::FormatWorld(value, side);
        source = value;
        formattedFor = now;
    }
    text->text = formatted;
    Align();
}

void RodedGoldTextAlignment::ClearCurrencyMaterial() {
    if (WorldText* text = Text(); text && currencyMaterial && !text->materials.empty()) {
        auto& materials = text->materials;
        // Starting past slot 0 spares the text's own material. The test for an empty list above is
        // what makes `begin() + 1` valid.
        materials.erase(std::remove(materials.begin() + 1, materials.end(), currencyMaterial), materials.end());
    }
    currencyMaterial.reset();
}

void RodedGoldTextAlignment::Align() {
    WorldText* text = Text();
    if (!text) {
        return;
    }
    if (currencyMaterial && !Utf8::Contains(text->text, "<quad material=1")) {
        ClearCurrencyMaterial();
    }
    const Typography now = TypographyOf(*text);
    // `alignedFor` starts empty, so the first call always gets past this and sets the offset.
    if (now == alignedFor && text->characterSize == previousScale) {
        return;
    }
    const auto bottom = static_cast<float>(RodedGoldCurrency::Digit(now.font, now.size, now.style).bottom);
    text->Properties().SetFloat("_CoinBaselineOffset", text->characterSize * bottom * WorldText::kUnitsPerPixel);
    alignedFor = now;
    previousScale = text->characterSize;
}

WorldText* RodedGoldTextAlignment::Text() {
    if (!target) {
        target = Owner().GetComponent<WorldText>();
    }
    return target.Get();
}

RodedGoldTextAlignment::Typography RodedGoldTextAlignment::TypographyOf(const WorldText& text) {
    return {&text.FontInUse(), text.fontSize, text.fontStyle};
}

}  // namespace Quorvane
