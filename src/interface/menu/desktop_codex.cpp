// The codex pages of `DesktopMenu`.

#include <fmt/core.h>

#include "interface/menu/desktop_menu.h"
#include "localization/localization.h"
#include "model/progress/codex.h"
#include "model/save/discoveries.h"
#include "widgets/portraits/form_portraits.h"
#include "widgets/portraits/relic_portrait_cache.h"
#include "widgets/text/gold_currency.h"

namespace Quorvane {
namespace {

using RodedLocalization::T;
using Tab = CodexBrowser::Tab;

constexpr int kColumns = 4;
// Three full rows of kColumns. A fourth row would start at 245 + 3 * 132 = 641 and run into the
// pager, which begins at 657.
constexpr int kPageSize = 12;
constexpr Color kTabColor{0.16f, 0.135f, 0.09f};
constexpr Color kKindColor{0.56f, 0.8f, 0.75f};

// A form has no tile behind it, so its silhouette is a shade lighter than the page: enough to show its outline, and too
// dark to give away its colours or ornaments.
constexpr Color kFormSilhouette{0.065f, 0.067f, 0.06f};

// Fills row by row, in the coordinates of the codex frame. Index 5 is row 1, column 1, at (466,
// 377); index 11, the last of a page, is at (732, 509) and ends at 637.
Rect TileRect(std::size_t index) {
    const std::size_t row = index / kColumns;
    return {333 + 133 * static_cast<float>(index % kColumns), 245 + 132 * static_cast<float>(row), 122, 128};
}

void DrawForm(const Rect& rect, const RodedCodexEntry& form) {
    Gui::DrawFitted(rect, FormPortraits::MenuPortrait(form.id), RodedCodex::Find(form.id) ? kWhite : kFormSilhouette);
}

// In the grid an item lies on a filled tile, so plain black is enough for its outline to show
// while it is unknown.
void DrawItem(const Rect& rect, const RodedItemDefinition& item) {
    Gui::DrawFitted(rect, RodedRelicPortraitCache::GetForMenu(item.id), RodedCodex::KnownRelic(item) ? kWhite : kBlack);
}

}  // namespace

void DesktopMenu::DrawCodex() {
    Text({328, 75, 500, 59}, menu.Heading(), {38});
    for (std::size_t i = 0; i < CodexBrowser::kTabKeys.size(); ++i) {
        const Rect rect{333 + 292 * static_cast<float>(i), 139, 278, 43};
        // The loop index doubles as the Tab value, so kTabKeys has to keep the order of that enum.
        const bool current = menu.codex.CurrentTab() == static_cast<Tab>(i);
        if (current) {
            Gui::Fill(rect, kTabColor);
            Gui::Fill({rect.x, 180, rect.width, 2}, kGold);
        }
        if (Button(rect, T(CodexBrowser::kTabKeys[i]), current)) {
            menu.codex.SetTab(static_cast<Tab>(i));
        }
    }
    // The tab is read again after the buttons, so a click brings up the new page in this same
    // pass, while the gold bar reaches the new tab in the next one.
    if (menu.codex.CurrentTab() == Tab::Weapons) {
        DrawWeaponCodex();
    } else {
        DrawItemCodex();
    }
}

void DesktopMenu::DrawWeaponCodex() {
    CodexBrowser& codex = menu.codex;
    // A snapshot for the whole pass. A filter clicked below changes the browser but not this
    // listing, so the tiles, the count and the pager still agree with one another until the next
    // pass.
    const auto forms = codex.Forms(kPageSize);
    Text({948, 91, 240, 32}, fmt::format("{} / {}", forms.found, forms.total), {26, true, kGold});
    if (Button({333, 193, 255, 40}, T(codex.FamilyKey()))) {
        codex.NextFamily();
    }
    if (Button({604, 193, 250, 40}, T(codex.OnlyFound() ? "menu2.foundOnly" : "menu2.showAll"), codex.OnlyFound())) {
        codex.ToggleOnlyFound();
    }
    for (std::size_t i = 0; i < forms.shown.size(); ++i) {
        const RodedCodexEntry& form = *forms.shown[i];
        const Rect tile = TileRect(i);
        // Comparing addresses works because shown and selected point at the same table entries.
        // With no text, Button marks the selection by a bar at the tile's foot.
        if (Button(tile, {}, &form == forms.selected)) {
            codex.SelectCodex(form.id);
        }
        // Looked up after the button, so a click that has just marked the form as seen already
        // counts for the gold dot below. A null result means the form is undiscovered.
        const RodedDiscovery* discovery = RodedCodex::Find(form.id);
        DrawForm({tile.x + 15, tile.y + 7, 92, 88}, form);
        Text({tile.x + 7, tile.y + 99, 108, 29}, CodexBrowser::Grade(form), {16, true, discovery ? kInk : kMuted});
        if (discovery && !discovery->seen) {
            Gui::Fill({tile.x + 106, tile.y + 8, 6, 6}, kGold);
        }
    }
    DrawPager(forms.page, forms.pages, forms.shown.empty());
    // Null if the filters leave nothing, and then the detail side stays blank. The selected form
    // may also stand on a page other than the one shown.
    if (const RodedCodexEntry* form = forms.selected) {
        DrawForm({901, 233, 270, 288}, *form);
        Text({898, 535, 277, 67}, CodexBrowser::Name(*form), {22, true, RodedCodex::Find(form->id) ? kInk : kMuted});
        Text({900, 619, 274, 56}, CodexBrowser::Best(*form), {16, true, kMuted});
    }
}

void DesktopMenu::DrawItemCodex() {
    CodexBrowser& codex = menu.codex;
    const auto items = codex.Items(kPageSize);
    Text({914, 91, 295, 32}, RodedLocalization::F("codex.collected", items.found, items.total), {16, true, kGold});
    if (Button({333, 193, 520, 40}, T(codex.ItemFilterKey()))) {
        codex.NextItemFilter();
    }
    for (std::size_t i = 0; i < items.shown.size(); ++i) {
        const RodedItemDefinition& item = *items.shown[i];
        const Rect tile = TileRect(i);
        const bool known = RodedCodex::KnownRelic(item);
        // The fill must come before Button, which draws its selection bar on top of it; the
        // portrait and the name follow for the same reason.
        Gui::Fill(tile, &item == items.selected ? kChosenTile : kTile);
        if (Button(tile, {}, &item == items.selected)) {
            codex.SelectItem(item.id);
        }
        DrawItem({tile.x + 16, tile.y + 4, 90, 77}, item);
        Text({tile.x + 5, tile.y + 83, 112, 41}, CodexBrowser::Name(item), {16, true, known ? kInk : kMuted});
        // This dot marks any known item, unlike the one on a form, which goes once the form has
        // been seen.
        if (known) {
            Gui::Fill({tile.x + 108, tile.y + 7, 5, 5}, kGold);
        }
    }
    DrawPager(items.page, items.pages, items.shown.empty());
    if (items.selected) {
        DrawItemDetail(*items.selected);
    }
}

void DesktopMenu::DrawItemDetail(const RodedItemDefinition& item) {
    DrawItem({919, 211, 230, 163}, item);
    Text({885, 376, 329, 65}, CodexBrowser::Name(item), {26, true});
    Text({885, 440, 329, 28}, CodexBrowser::Kind(item), {16, true, kKindColor});

    constexpr Rect kWindow{887, 480, 333, 215};
    constexpr float kTextWidth = 305;
    const std::string text = CodexBrowser::Detail(item, CodexBrowser::kHidden);
    GuiStyle style = Style({21});
    style.alignment = TextAnchor::UpperLeft;
    // Measured with the same style and width that Label draws with, or the end of the text could
    // be cut off. Short text is stretched to the window's height, while text 400 high leaves 400 -
    // 215 = 185 to scroll.
    const float height = std::max(kWindow.height, RodedGoldCurrency::Height(text, style, kTextWidth));
    // Label's rectangle starts at 0, 0 because it is placed within the scrolled content. The
    // offset lives in the browser, where SetTab and SelectItem set it back to the top.
    const Gui::ScrollView scrolling(kWindow, menu.codex.detailScroll, height);
    RodedGoldCurrency::Label({0, 0, kTextWidth, height}, text, style);
}

void DesktopMenu::DrawPager(int page, int pages, bool empty) {
    if (empty) {
        Text({341, 312, 490, 100}, T("menu2.noDiscovery"), {.color = kMuted});
    }
    // Pages count from 0 and are shown from 1. An empty list has one page, so it reads "1 / 1"
    // under the notice.
    if (const int step = Stepper({333, 657, 520, 37}, 76, fmt::format("{} / {}", page + 1, pages), kMuted)) {
        menu.codex.TurnPage(step, pages);
    }
}

}  // namespace Quorvane
