#pragma once

#include "dragon/displays/run_display.h"

namespace Quorvane {

/// The face of the vending machine: its count of sword credits, the price of a reroll, and the red button. Each shop
/// slot shows its own price.
class RodedRelicVending final : public RunDisplay {
public:
    Handle<Transform> redButton;
    Handle<WorldText> creditText;
    Handle<WorldText> rerollText;
    ENGINE_FIELDS(RodedRelicVending, redButton, creditText, rerollText)

    void PressReroll();

    void OnCreate() override;
    void Update() override;

private:
    /// All that the reroll's text depends on.
    struct RerollTerms {
        bool pending = false;
        bool free = false;
        double price = 0;
        int language = 0;

        bool operator==(const RerollTerms&) const = default;
    };

    void ShowCredits(int credits);
    void ShowRerollPrice(const RodedCampaign& run);
    void MoveButton();

    Vector3 textRest;
    Vector3 buttonRest;
    float rerollSize = 0;
    std::optional<int> previousCredits;
    std::optional<RerollTerms> shownTerms;

    /// The seconds that each has left to run.
    float countPulse = 0;
    float buttonPulse = 0;
};

}  // namespace Quorvane
