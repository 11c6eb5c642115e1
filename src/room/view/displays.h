#pragma once

#include <string>

#include "widgets/text/localized_room.h"

namespace Quorvane {

class OrnakItemSlot;
class OrnakRodedRoom;

/// Keeps what stands written in the room true: the board, the ledger, the captions and the relics in their slots. It
/// also holds the one timed notice.
class Displays final : public LocalizedRoom {
public:
    explicit Displays(OrnakRodedRoom& room) : room(room) {}

    /// Nearly every action ends with this. It also revalues the swords and asks for a checkpoint.
    void Refresh();

    /// Only the swords' values and the slots.
    void RefreshEconomy();

    void Notify(std::string_view text, float seconds);
    std::string_view Notice() const;

    void UseLanguageFont(const std::shared_ptr<Font>& font, const RodedLanguageFonts& fonts) override;
    bool IsBoardOutcome(const WorldText& text) const override;
    void RefreshLocalizedTexts() override;

private:
    void RevalueSwords() const;
    void RefreshAnvil() const;
    void RefreshSlot(OrnakItemSlot& slot) const;

    OrnakRodedRoom& room;
    std::string message;
    float messageUntil = 0;
};

}  // namespace Quorvane
