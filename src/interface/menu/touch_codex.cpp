// The codex pages of `TouchMenu`.

#include "interface/menu/touch_menu.h"
#include "localization/localization.h"
#include "model/progress/codex.h"
#include "widgets/portraits/form_portraits.h"
#include "widgets/portraits/relic_portrait_cache.h"

namespace Quorvane {
namespace {

using RodedLocalization::T;
using Tab = CodexBrowser::Tab;

// Together with the page size this gives two rows of four tiles. A larger page would run down into
// the pager, which starts at 406.
constexpr int kColumns = 4;
constexpr int kPageSize = 8;
constexpr Color kSilhouette{0.04f, 0.04f, 0.035f};

// Places a tile by its index on the page, row by row. Index 5 is column 1 of row 1, so its corner
// is at 165, 265.
Rect TileRect(std::size_t index) {
    const std::size_t row = index / kColumns;
    return {40 + 125 * static_cast<float>(index % kColumns), 145 + 120 * static_cast<float>(row), 114, 108};
}

// An entry that the codex does not find keeps its picture but is tinted almost black, which leaves
// just its outline to see.
void DrawForm(const Rect& rect, const RodedCodexEntry& form) {
    Gui::DrawFitted(rect, FormPortraits::MenuPortrait(form.id), RodedCodex::Find(form.id) ? kWhite : kSilhouette);
}

}  // namespace

void TouchMenu::DrawCodex() {
    for (std::size_t i = 0; i < CodexBrowser::kTabKeys.size(); ++i) {
        const Tab tab = static_cast<Tab>(i);
        if (Button({68 + 328 * static_cast<float>(i), 84, 168, 56}, T(CodexBrowser::kTabKeys[i]),
                   menu.codex.CurrentTab() == tab)) {
            // The other tab starts on its first page, and the detail text at its beginning, since
            // both positions belonged to the old tab.
            menu.codex.SetTab(tab);
            menu.codex.TurnToFirstPage();
            menu.view.detailPage = 0;
        }
    }
    if (menu.codex.CurrentTab() == Tab::Weapons) {
        DrawWeaponCodex();
    } else {
        DrawItemCodex();
    }
}

void TouchMenu::DrawWeaponCodex() {
    // The page and its selection are read once, before the tiles. A tap on a tile therefore
    // changes the highlight and the large portrait from the next pass on.
    const auto forms = menu.codex.Forms(kPageSize);
    for (std::size_t i = 0; i < forms.shown.size(); ++i) {
        const RodedCodexEntry& form = *forms.shown[i];
        const Rect tile = TileRect(i);
        // The button has no text of its own and comes first, so that the portrait and the grade
        // are drawn over it.
        if (Button(tile, {}, &form == forms.selected)) {
            menu.codex.SelectCodex(form.id);
        }
        DrawForm({tile.x + 12, tile.y + 12, 90, 58}, form);
        Text({tile.x + 5, tile.y + 67, 104, 28}, CodexBrowser::Grade(form), 19);
    }
    if (const RodedCodexEntry* form = forms.selected) {
        DrawForm({640, 148, 210, 158}, *form);
        Text({570, 306, 350, 68}, CodexBrowser::Name(*form), 24);
        Text({570, 385, 350, 60}, CodexBrowser::Best(*form), 21);
    }
    DrawCodexPager(forms.page, forms.pages);
}

void TouchMenu::DrawItemCodex() {
    const auto items = menu.codex.Items(kPageSize);
    for (std::size_t i = 0; i < items.shown.size(); ++i) {
        const RodedItemDefinition& item = *items.shown[i];
        const Rect tile = TileRect(i);
        if (Button(tile, {}, &item == items.selected)) {
            menu.codex.SelectItem(item.id);
            // The page reached in the last item's text means nothing for this one.
            menu.view.detailPage = 0;
        }
        Gui::DrawFitted({tile.x + 18, tile.y + 14, 78, 56}, RodedRelicPortraitCache::GetForMenu(item.id),
                        RodedCodex::KnownRelic(item) ? kWhite : kSilhouette);
        Text({tile.x + 5, tile.y + 69, 104, 26}, CodexBrowser::Name(item), 16);
    }
    if (const RodedItemDefinition* item = items.selected) {
        Text({570, 142, 350, 52}, CodexBrowser::Name(*item), 25);
        DrawPagedText({570, 200, 350, 208}, CodexBrowser::Detail(*item, T("menu2.undiscovered")));
    }
    DrawCodexPager(items.page, items.pages);
}

void TouchMenu::DrawCodexPager(int page, int pages) {
    // A step of 0 means that no arrow was tapped, or both were, and leaves the page alone.
    if (const int step = Pager({40, 406, 485, 54}, 100, 22, page, pages)) {
        menu.codex.TurnPage(step, pages);
    }
}

}  // namespace Quorvane
