/*
 * Swaps the font of the scene's world texts and redirects their materials to copies that carry
 * that font's atlas. `Initialize` subscribes to language changes and applies the current font at
 * once; without a font or a room, `Apply` changes nothing. The room is told last, when `CopyOf`
 * can already answer with the finished copies.
 */
#include "widgets/text/language_fonts.h"

#include "engine/scene/scene_object.h"
#include "engine/text/world_text.h"
#include "localization/localization.h"
#include "widgets/text/fonts.h"

namespace Quorvane {

void RodedLanguageFonts::Initialize(LocalizedRoom& owner) {
    room = &owner;
    languageChanged = RodedLocalization::Changed().Subscribe([this] { Apply(); });
    Apply();
}

void RodedLanguageFonts::Apply() {
    const std::shared_ptr<Font>& font = RodedLocalization::CurrentFont();
    if (!font || !room) {
        return;
    }
    for (WorldText* text : FindComponents<WorldText>(Search::IncludeInactive)) {
        UseCopy(*text);
        text->font = font;
    }

    // An atlas stays the same texture when it is rebuilt, so the copies never go stale.
    for (const auto& [source, copy] : materials) {
        copy->SetTexture(kAtlasProperty, font->WorldAtlas().GetTexture());
    }
    room->UseLanguageFont(font, *this);
}

std::shared_ptr<Material> RodedLanguageFonts::CopyOf(const std::shared_ptr<Material>& source) const {
    const auto found = materials.find(source);
    return found == materials.end() ? source : found->second;
}

void RodedLanguageFonts::UseCopy(WorldText& text) {
    const std::shared_ptr<Material>& source = text.GetMaterial();
    // On a later `Apply` a text already draws through a copy. Without this test that copy would be
    // taken for a source and copied again.
    if (!source || std::ranges::any_of(materials, [&](const auto& entry) { return entry.second == source; })) {
        return;
    }
    std::shared_ptr<Material>& copy = materials[source];
    if (!copy) {
        copy = source->Copy();
    }
    text.SetMaterial(copy);
}

}  // namespace Quorvane
