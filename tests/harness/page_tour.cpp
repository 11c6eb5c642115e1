/*
 * Drives one game from its title through play, menus and dialogs, and hands each page's name to
 * the callback while the page is up. The title's pages come first, since starting the game leaves
 * them behind. The run is then furnished before anything in it is shown. Each menu visit begins
 * with Escape and ends with no menu open, so the visits do not depend on one another.
 */
#include "harness/page_tour.h"

#include "harness/gui_probe.h"
#include "harness/player.h"
#include "interface/menu/language_menu.h"
#include "interface/reward/reward_ui.h"
#include "localization/localization.h"
#include "model/progress/codex.h"
#include "model/rules/economy.h"
#include "workshop/item_slot.h"
#include "workshop/play_gates.h"

namespace Testing {
namespace {

using namespace Quorvane;

class Tour {
public:
    // The callback is held by reference and must outlive the tour.
    Tour(GameHarness& harness, const std::function<void(const std::string&)>& look) : harness(harness), look(look) {}

    void Run() {
        player.WaitForTitle();
        Show("title");
        VisitMenu("title-menu", {});
        VisitMenu("saves", {"menu2.saves"});
        player.StartGame();
        Furnish();
        VisitPlay();
        VisitMenus();
        VisitDialogs();
    }

private:
    // Three frames go by before the callback, so that it sees the page after the input that opened
    // it has been dealt with.
    void Show(const std::string& page) {
        harness.Step(3);
        look(page);
    }

    void VisitMenu(const std::string& page, std::initializer_list<std::string_view> keys) {
        harness.Press(Key::Escape);
        for (const std::string_view key : keys) {
            // The search reads the texts of the last frame, so a frame has to run after each
            // choice before the next button can be found.
            if (!ChooseText(harness, RodedLocalization::T(key))) {
                throw std::runtime_error("The menu has no button " + std::string(key));
            }
            harness.Step();
        }
        Show(page);
        // Escape is repeated until nothing is open, however many presses a nested page takes.
        while (PlayGates::MenuOpen()) {
            harness.Press(Key::Escape);
        }
    }

    // A run that has met and owns enough for every page to have something on it.
    void Furnish() {
        const std::vector<RodedItemDefinition>& items = RodedEconomy::Data().items;
        for (std::size_t i = 0; i < items.size(); ++i) {
            // Leaves every fourth item undiscovered unless it is consumable: of indices 0 to 7,
            // that can be 3 and 7.
            if (i % 4 != 3 || items[i].consumable) {
                RodedCodex::DiscoverRelic(items[i].id);
            }
            if (RodedCampaign::IsRodedUse(items[i].id)) {
                player.Run().AddUses(items[i].id, 2);
            }
        }
        SwordState sword;
        sword.Renew(1, nullptr, {1, 0});
        // The step raises the grade by 2 and copies the new value to the highest visual grade.
        // From grade 1, it would record 1, 3, 5, 7 and 9.
        for (; sword.grade <= 10; sword.highestVisualGrade = sword.grade += 2) {
            RodedCodex::Discover(sword, false);
        }
        // `VisitPlay` looks at the desk slot of this same index.
        player.Run().relics[1] = {"dawnsheath", 1};
        player.Room().RefreshDisplays();
    }

    void VisitPlay() {
        player.Approach(player.Room().deskSlots[1]->GetTransform().Position() + kUp * 0.1f);
        Show("relic");
        player.PickUpAny();
        player.Approach(Player::Station::Furnace);
        Show("carrying");
        player.Use(Player::Station::Furnace);
        player.Use(Player::Station::Anvil);
        player.Strike();
        harness.Run(2);
        Show("anvil");
    }

    void VisitMenus() {
        VisitMenu("pause", {});
        VisitMenu("settings", {"menu2.settings"});
        for (const std::string tab : {"audio", "input", "display"}) {
            // The name serves both as the page's name and as the end of its key: "audio" chooses
            // "menu2.audio".
            VisitMenu(tab, {"menu2.settings", "menu2." + tab});
        }
        for (const std::string tab : {"weapons", "relics", "consumables"}) {
            VisitMenu(tab, {"menu2.codex", "codex." + tab});
        }
        VisitMenu("controls", {"menu2.controls"});
        VisitMenu("glossary", {"menu2.controls", "menu2.glossary"});
        VisitMenu("restart", {"menu2.restart"});
        VisitUnsavedQuestion();
    }

    // What the menu asks when the run could not be saved on the way out.
    void VisitUnsavedQuestion() {
        harness.Press(Key::Escape);
        // The question is set straight into the open menu's view, so no save has to fail for it to
        // show.
        RodedLanguageMenu::View& view = FindComponent<RodedLanguageMenu>()->view;
        view.confirmation = RodedLanguageMenu::Action::Quit;
        view.unsaved = true;
        Show("unsaved-quit");
        while (PlayGates::MenuOpen()) {
            harness.Press(Key::Escape);
        }
    }

    void VisitDialogs() {
        RodedRewardUI& dialog = *FindComponent<RodedRewardUI>();
        // Starts the dialog's routine, shows it, and stops it while it is still waiting for an
        // answer.
        const auto visit = [&](const std::string& page, Routine asking) {
            const RoutineId open = dialog.StartRoutine(std::move(asking));
            Show(page);
            dialog.StopRoutine(open);
        };
        visit("novice", dialog.ShowNoviceRewind({}));
        if (Profile::Current().IsPhone()) {
            visit("rescue", dialog.ShowDeathRescue({}));
            visit("rewind-offer", dialog.ShowRewindOffer({}));
            // These are plain calls with no routine to stop, so the dialog is closed by hand
            // before the pass is shown.
            dialog.ShowRewindGift({});
            Show("gift");
            dialog.ShowRelic({});
            Show("ad-relic");
            dialog.Close();
            dialog.ShowPass();
            Show("pass");
        }
    }

    GameHarness& harness;
    const std::function<void(const std::string&)>& look;
    // Must stay declared after `harness`, which it is built from, because members are initialized
    // in order of declaration.
    Player player{harness};
};

}  // namespace

void TourPages(GameHarness& harness, const std::function<void(const std::string& page)>& look) {
    Tour(harness, look).Run();
}

}  // namespace Testing
