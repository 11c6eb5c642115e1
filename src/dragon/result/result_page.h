#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/data/fields.h"
#include "quorvane.h"

namespace Engine {
class Font;
class Texture;
}  // namespace Engine

namespace Quorvane {

class RodedCampaign;

/// The resource "Zerur/StudioCredits". The ending draws no line for what is left empty.
struct StudioCredits {
    std::string creditLine;
    std::string socialHandle;

    /// The web address that the handle opens.
    std::string socialPage;
    std::string contactAddress;
    ENGINE_FIELDS(StudioCredits, creditLine, socialHandle, socialPage, contactAddress)
};

/// A label's text key, and the figure beside it.
struct ResultRow {
    std::string_view key;
    std::string value;
};

/// All that the result screens say of a run, put into words once.
struct ResultPage {
    ResultPage(const RodedCampaign& run, std::shared_ptr<Font> font);

    std::shared_ptr<Font> font;

    /// The version of the texts in which it was written.
    int textVersion;

    /// The game's title, and the dates of the contract.
    std::string brandLine;
    std::string bestSword;

    /// The best sword's portrait, if it has one.
    std::shared_ptr<Texture> endingSword;
    std::array<ResultRow, 4> wonRows;
    std::array<ResultRow, 4> lostRows;
    StudioCredits credits;
};

/// What the player has chosen on a result screen.
enum class ResultChoice { None, Continue, Finish };

// These draw under the identity transform. `age` is the game time since the result opened, and buttons work only while
// the GUI is enabled.

ResultChoice DrawContractEnding(const ResultPage& page, float age);
ResultChoice DrawMobileResult(const ResultPage& page, bool won);
void DrawDeathRecord(const ResultPage& page, float opacity);

/// The bobbing mouse under the death record, `age` seconds after it appeared.
void DrawContinuePrompt(const ResultPage& page, const std::shared_ptr<Texture>& mouse, float age);

}  // namespace Quorvane
