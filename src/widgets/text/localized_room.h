#pragma once

#include <memory>

#include "quorvane.h"

namespace Engine {
class Font;
class WorldText;
}  // namespace Engine

namespace Quorvane {

class RodedLanguageFonts;

/// What a change of language asks of the room. The room outlives the components that it hands this to.
class LocalizedRoom {
public:
    virtual ~LocalizedRoom() = default;

    /// Makes `font` the interface font and the anvil board's. `fonts` has the copy of the board's text material.
    virtual void UseLanguageFont(const std::shared_ptr<Font>& font, const RodedLanguageFonts& fonts) = 0;

    /// Whether the text names an outcome on one of the anvil board's tiles.
    virtual bool IsBoardOutcome(const WorldText& text) const = 0;

    /// Drops the notice, lays the anvil board out again without its result and streak, and rewrites the displays and
    /// the rack's captions.
    virtual void RefreshLocalizedTexts() = 0;
};

}  // namespace Quorvane
