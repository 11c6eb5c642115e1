/*
 * Turns the codex tables into one filtered page at a time and keeps the tab, filters, pages and
 * selections between calls. Forms and Items walk their tables, count what is found before
 * filtering, gather pointers to the matching entries and hand them to Settle, which fixes the
 * selection and cuts the page. Settle writes the page and the selection back, so a filter can
 * change freely and the next listing brings both into range. The static functions word a single
 * entry and ask RodedCodex afresh whether the player knows it.
 */
#include "interface/menu/codex_browser.h"

#include <fmt/core.h>

#include "interface/menu/display_chooser.h"
#include "localization/localization.h"
#include "model/progress/achievements.h"
#include "model/progress/codex.h"
#include "model/rules/economy.h"
#include "model/run/campaign.h"
#include "model/save/discoveries.h"

namespace Quorvane {
namespace {

using RodedLocalization::F;
using RodedLocalization::T;

// Index 0 means no filter, and family n stands at n + 1, so the order has to follow
// RodedCodexEntry::family. A filter of 3 reads "holy" and lists the entries whose family is 2.
constexpr std::array<std::string_view, 11> kFamilies{"all",  "base",  "fortress", "holy",    "saw",     "dragon",
                                                     "rune", "split", "tree",     "seafood", "funerary"};
// Indexed by the value of ItemFilter, and NextItemFilter steps by this array's size, so a new
// filter needs its key at the same position.
constexpr std::array<std::string_view, 3> kItemFilterKeys{"menu2.showAll", "menu2.foundOnly", "codex.unlockedOnly"};

// Cuts a listing that still shows its whole list down to one page.
template <class Entry, class Id>
void Settle(CodexBrowser::Listing<Entry>& listing, int pageSize, int& page, Id& selectedId) {
    std::vector<const Entry*>& entries = listing.shown;
    if (!entries.empty()) {
        // The search covers the whole list, before the page is cut, so a selection on another page
        // survives page turns. With an empty list this is skipped: the stored id stays, and can be
        // selected again once a filter lets it back in.
        const auto chosen = std::ranges::find(entries, selectedId, &Entry::id);
        listing.selected = chosen == entries.end() ? entries.front() : *chosen;
        selectedId = listing.selected->id;
    }
    // Rounds up, but an empty list still counts as one page. With 12 to a page, 25 entries give
    // (25 + 11) / 12 = 3 pages, and 0 entries give 0, raised to 1.
    listing.pages = std::max(1, (static_cast<int>(entries.size()) + pageSize - 1) / pageSize);
    listing.page = page = Clamp(page, 0, listing.pages - 1);
    // The clamped page keeps this offset within the list: page 2 of 25 entries drops 24 and leaves
    // 1. Without the clamp, erase could run past the end after a filter has shortened the list.
    entries.erase(entries.begin(), entries.begin() + page * pageSize);
    entries.resize(std::min<std::size_t>(entries.size(), pageSize));
}

// Puts the locked or unlocked wording above the achievement's description. The fallback is the
// achievement's own text in the current language, or the bare unlock id if no achievement has that
// id.
std::string UnlockCondition(const RodedItemDefinition& item) {
    std::string_view fallback = item.unlock;
    if (const RodedAchievementDefinition* achievement = RodedAchievements::Find(item.unlock)) {
        fallback = RodedLocalization::IsEnglish() ? achievement->descriptionEn : achievement->descriptionKo;
    }
    return T(RodedCodex::RelicUnlocked(item) ? "codex.unlocked" : "codex.unlockCondition") + "\n" +
           T("achievement." + item.unlock + ".description", fallback);
}

}  // namespace

void CodexBrowser::SetTab(Tab value) {
    tab = value;
    // Relics and consumables share this index, so a page reached on one would otherwise carry over
    // to the other. The weapons page is kept.
    itemPage = 0;
    detailScroll = 0;
}

void CodexBrowser::TurnPage(int step, int pages) {
    PageIndex() = StepRound(PageIndex(), step, pages);
}

CodexBrowser::Listing<RodedCodexEntry> CodexBrowser::Forms(int pageSize) {
    Listing<RodedCodexEntry> listing;
    for (const RodedCodexEntry& form : RodedCodex::Entries()) {
        const bool found = RodedCodex::Find(form.id) != nullptr;
        ++listing.total;
        listing.found += found;
        if ((familyFilter == 0 || form.family == familyFilter - 1) && (found || !onlyFound)) {
            listing.shown.push_back(&form);
        }
    }
    Settle(listing, pageSize, formPage, selectedId);
    return listing;
}

CodexBrowser::Listing<RodedItemDefinition> CodexBrowser::Items(int pageSize) {
    Listing<RodedItemDefinition> listing;
    for (const RodedItemDefinition& item : RodedEconomy::Data().items) {
        // Deferred items are skipped before the counting, so they are missing from the total as
        // well as from the list.
        if (item.consumable != (tab == Tab::Consumables) || RodedEconomy::Deferred(item.id)) {
            continue;
        }
        const bool known = RodedCodex::KnownRelic(item);
        ++listing.total;
        listing.found += known;
        // Unlocked does not ask whether the item is known, so that filter can list entries whose
        // names are still hidden.
        if (itemFilter == ItemFilter::All ||
            (itemFilter == ItemFilter::Found ? known : RodedCodex::RelicUnlocked(item))) {
            listing.shown.push_back(&item);
        }
    }
    Settle(listing, pageSize, itemPage, selectedRelic);
    return listing;
}

void CodexBrowser::SelectCodex(int formId) {
    selectedId = formId;
    // Marking happens here and not in Settle, so a form that is selected merely as the fallback
    // keeps its unseen mark.
    RodedCodex::Seen(formId);
}

void CodexBrowser::SelectItem(const std::string& id) {
    selectedRelic = id;
    detailScroll = 0;
}

std::string CodexBrowser::FamilyKey() const {
    return fmt::format("menu2.family.{}", kFamilies[familyFilter]);
}

void CodexBrowser::NextFamily() {
    familyFilter = StepRound(familyFilter, 1, kFamilies.size());
    formPage = 0;
}

void CodexBrowser::ToggleOnlyFound() {
    onlyFound = !onlyFound;
    formPage = 0;
}

std::string_view CodexBrowser::ItemFilterKey() const {
    return kItemFilterKeys[static_cast<std::size_t>(itemFilter)];
}

void CodexBrowser::NextItemFilter() {
    itemFilter = static_cast<ItemFilter>(StepRound(static_cast<int>(itemFilter), 1, kItemFilterKeys.size()));
    itemPage = 0;
}

std::string CodexBrowser::Context() const {
    return fmt::format("{}/{}/{}/{}/{}", static_cast<int>(tab), formPage, itemPage, selectedId, selectedRelic);
}

std::string CodexBrowser::Name(const RodedCodexEntry& form) {
    return RodedCodex::Find(form.id) ? T(fmt::format("sword.{}.name", form.id), form.name) : std::string(kHidden);
}

std::string CodexBrowser::Grade(const RodedCodexEntry& form) {
    return RodedCodex::Find(form.id) ? fmt::format("+{}", form.grade) : std::string(kHidden);
}

std::string CodexBrowser::Best(const RodedCodexEntry& form) {
    const RodedDiscovery* discovery = RodedCodex::Find(form.id);
    return discovery ? fmt::format("{}  +{}", T("menu2.bestGrade"), discovery->best) : T("menu2.undiscovered");
}

std::string_view CodexBrowser::Name(const RodedItemDefinition& item) {
    return RodedCodex::KnownRelic(item) ? std::string_view(item.LocalizedName()) : kHidden;
}

std::string_view CodexBrowser::Kind(const RodedItemDefinition& item) {
    if (!RodedCodex::KnownRelic(item)) {
        return {};
    }
    if (item.consumable) {
        return T(RodedCampaign::IsRodedUse(item.id) ? "use.kind_active" : "use.kind_instant");
    }
    return T(item.id == "dragonpardon" ? "use.kind_vanishing" : "codex.passive");
}

// The unlock condition is added whether or not the item is known, so a hidden one still tells how
// it is earned: whenHidden, a blank line, then the condition. The price line is for relics alone.
std::string CodexBrowser::Detail(const RodedItemDefinition& item, std::string_view whenHidden) {
    std::string text(whenHidden);
    if (RodedCodex::KnownRelic(item)) {
        text = item.LocalizedDescription() + "\n\n";
        text += item.consumable ? F("codex.merchantFrom", item.min)
                                : F("codex.relicFrom", item.min) + "\n" + F("ui.relic_sword_price", item.price);
    }
    return item.unlock.empty() ? text : text + "\n\n" + UnlockCondition(item);
}

}  // namespace Quorvane
