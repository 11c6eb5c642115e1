#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "model/forms/weapon_forms.h"
#include "model/rules/economy_data.h"
#include "quorvane.h"

namespace Quorvane {

/// What the codex page lists and has selected. It outlasts the closing of the menu.
class CodexBrowser {
public:
    enum class Tab { Weapons, Relics, Consumables };
    enum class ItemFilter { All, Found, Unlocked };

    static constexpr std::array<std::string_view, 3> kTabKeys{"codex.weapons", "codex.relics", "codex.consumables"};
    static constexpr std::string_view kHidden = "???";

    /// One page of a list, and the entry of the list that is selected.
    template <class Entry>
    struct Listing {
        std::vector<const Entry*> shown;
        const Entry* selected = nullptr;
        int page = 0;
        int pages = 1;

        /// Of all there are on the tab, whatever the filters say.
        int found = 0;
        int total = 0;
    };

    /// How far the desktop's detail text is scrolled.
    float detailScroll = 0;

    Tab CurrentTab() const { return tab; }
    void SetTab(Tab value);
    void TurnPage(int step, int pages);
    void TurnToFirstPage() { PageIndex() = 0; }

    /// A selection that has dropped out of its list falls back to the first entry.
    Listing<RodedCodexEntry> Forms(int pageSize);
    Listing<RodedItemDefinition> Items(int pageSize);

    /// Choosing a form by hand also marks it as seen.
    void SelectCodex(int formId);
    void SelectItem(const std::string& id);

    // The filters, each with the key of its label.
    std::string FamilyKey() const;
    void NextFamily();
    bool OnlyFound() const { return onlyFound; }
    void ToggleOnlyFound();
    std::string_view ItemFilterKey() const;
    void NextItemFilter();

    /// Changes with anything above.
    std::string Context() const;

    // What is said of an entry. What the player has not met stays hidden.
    static std::string Name(const RodedCodexEntry& form);
    static std::string Grade(const RodedCodexEntry& form);
    static std::string Best(const RodedCodexEntry& form);
    static std::string_view Name(const RodedItemDefinition& item);
    static std::string_view Kind(const RodedItemDefinition& item);
    static std::string Detail(const RodedItemDefinition& item, std::string_view whenHidden);

private:
    int& PageIndex() { return tab == Tab::Weapons ? formPage : itemPage; }

    Tab tab = Tab::Weapons;

    /// 0 shows all; any other is a family's number and one.
    int familyFilter = 0;
    bool onlyFound = false;
    int formPage = 0;
    int selectedId = -1;

    ItemFilter itemFilter = ItemFilter::All;
    int itemPage = 0;
    std::string selectedRelic;
};

}  // namespace Quorvane
