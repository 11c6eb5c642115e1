#pragma once

#include "engine/scene/scene_object.h"
#include "model/rules/deck.h"
#include "quorvane.h"
#include "widgets/text/authored_text_layout.h"

namespace Quorvane {

class Workshop;

/// The paper beside the anvil board that draws the deck: a row of tickets for each outcome, with those that the deck
/// has lost crossed out and those it has gained washed green. What the sword on the anvil changes is in its own ink.
///
/// While a paper is enabled, the colours of its row labels are the outcome colours of the whole game.
class RodedTicketPaper final : public Component {
public:
    static constexpr int kSlotsPerRow = 32;
    static constexpr Color SwordInk{0.18f, 0.012f, 0.38f, 1};

    /// The deck of a run without relics.
    static constexpr DeckWeights Baseline{9, 2, 5, 12, 2};

    Handle<Workshop> room;
    std::array<Handle<WorldText>, kOutcomeCount> rowLabels;
    std::array<Handle<WorldText>, kOutcomeCount> totals;
    Handle<WorldText> summary;
    Handle<WorldText> weight;
    Handle<WorldText> removeLegend;
    Handle<WorldText> addLegend;

    /// Row after row, `kSlotsPerRow` to each. A cross and an addition are children of their ticket.
    std::vector<Handle<Transform>> tickets;
    std::vector<Handle<Transform>> crosses;
    std::vector<Handle<Transform>> additions;

    /// The paper lines its tickets up and fits its texts, instead of leaving them as they were authored.
    bool blueGoldLayout = false;

    /// The marker that says whose deck this is. A font size of 0 or less stands for the heading's.
    float currentSwordTextScale = 1;
    int currentSwordFontSize = 0;
    Color currentSwordTextColor = SwordInk;
    ENGINE_FIELDS(RodedTicketPaper, room, rowLabels, totals, summary, weight, removeLegend, addLegend, tickets, crosses,
                  additions, blueGoldLayout, currentSwordTextScale, currentSwordFontSize, currentSwordTextColor)

    /// The paper that was enabled last, if it still is.
    static RodedTicketPaper* Active();
    static constexpr float BlueGoldRowCenter(int row) { return 0.1955f - 0.099f * static_cast<float>(row); }
    WorldText* CurrentSwordLabel() const { return currentSword.Get(); }

    /// Redraws only if something on the paper has changed.
    void Refresh(const RodedCampaign& run);

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Contents {
        /// The deck of the sword on the anvil, and that of the run without it.
        DeckWeights current{};
        DeckWeights common{};
        bool hasSword = false;
        bool sealed = false;
        int grudge = 0;
        int language = 0;

        bool operator==(const Contents&) const = default;
    };

    Contents Read(const RodedCampaign& run) const;
    WorldText* ChildText(std::string_view name) const;
    void WriteLabels() const;
    void RestoreLabel(WorldText* text, float width, float fallbackSize) const;
    void ShowContext(bool hasSword) const;
    void DrawTotal(std::size_t row, const Contents& contents) const;
    void DrawTickets(std::size_t row, const Contents& contents) const;
    void WriteNotes(const Contents& contents) const;

    RodedAuthoredTextLayout authoredLayout;
    Handle<WorldText> heading;
    Handle<WorldText> legend;
    Handle<WorldText> currentSword;
    std::optional<Contents> drawn;
};

}  // namespace Quorvane
