/*
 * Works the menu by its drawn texts, with keys and mouse or by touch, and checks that settings,
 * saves and the codex follow. Tests open the menu from a running game, and `Choose` then walks
 * down its pages by text key. What must outlast the session is checked by restarting the harness
 * or by reading the save files. Some steps reach into the menu component directly, to pick a
 * resolution or a codex item.
 */
#include "engine/core/io/files.h"
#include "engine/core/time.h"
#include "engine/gui/gui_context.h"
#include "engine/input/application.h"
#include "engine/input/screen.h"
#include "harness/gui_probe.h"
#include "harness/room_fixture.h"
#include "interface/menu/language_menu.h"
#include "localization/localization.h"
#include "model/forms/weapon_forms.h"
#include "model/progress/codex.h"
#include "model/rules/economy.h"
#include "model/save/discoveries.h"
#include "model/save/save_store.h"
#include "model/settings/user_settings.h"
#include "support/failing_files.h"
#include "workshop/first_person.h"
#include "workshop/play_gates.h"

namespace Testing {
namespace {

using namespace Quorvane;

class MenuTest : public RoomTest {
protected:
    using RoomTest::RoomTest;

    /// Chooses the buttons with these menu texts, one after another.
    void Choose(std::initializer_list<std::string_view> keys) {
        // Keys are translated first, so the tests hold in whichever language is set. The frame
        // after each choice draws the next page, where the next key is looked for. A failed
        // assertion leaves only this helper, not the test that called it.
        for (const std::string_view key : keys) {
            ASSERT_TRUE(ChooseText(harness, RodedLanguageMenu::T(key))) << key;
            harness.Step();
        }
    }

    void PreviewNextResolution() {
        ASSERT_TRUE(ChooseText(harness, "1280 × 720"));
        FindComponent<RodedLanguageMenu>()->display.StepResolution(1);
        Choose({"apply"});
        harness.Step();
        // Without a real change of width, a later check for the return to 1280 would prove
        // nothing.
        ASSERT_NE(Screen::Width(), 1280);
    }

    /// Pages through a tab of the codex, from its first page, and counts the tiles that show this text.
    int CountOverAllPages(std::string_view text) {
        const int pages = PagesOfTab();
        int count = 0;
        for (int page = 1; page <= pages; ++page) {
            EXPECT_TRUE(FindText(fmt::format("{} / {}", page, pages)));
            // The arrow marks where the tiles end. The same text further right, beyond 30 past the
            // arrow's edge, is not a tile and is not counted.
            const float tilesEnd = FindText("›")->rect.MaxX() + 30;
            count += std::ranges::count_if(Gui::DrawnTexts(), [&](const DrawnText& drawn) {
                return drawn.text == text && drawn.rect.x < tilesEnd;
            });
            EXPECT_TRUE(ChooseText(harness, "›"));
        }
        return count;
    }

    /// The count of pages that the page turner gives on the first page of a tab, or 0. It stands beside its arrow, in a
    /// row of its own.
    static int PagesOfTab() {
        constexpr std::string_view kFirstPage = "1 / ";
        const Rect arrow = FindText("›")->rect;
        for (const DrawnText& drawn : Gui::DrawnTexts()) {
            // Other texts may begin the same way, so only one whose middle is within an arrow's
            // height of the arrow's middle is taken. From "1 / 4" the result is 4.
            if (drawn.text.starts_with(kFirstPage) &&
                std::abs(drawn.rect.Center().y - arrow.Center().y) < arrow.height) {
                return std::stoi(drawn.text.substr(kFirstPage.size()));
            }
        }
        return 0;
    }
};

// Two presses step back from audio and settings. The third only withdraws the question about
// quitting, so the menu must still be open until the fourth.
TEST_F(MenuTest, EscapeFreezesPlayAndStepsBackOutAgain) {
    harness.Press(Key::Escape);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Room().player->Captured());
    Choose({"settings", "audio"});
    harness.Press(Key::Escape);
    harness.Press(Key::Escape);
    Choose({"quit"});
    harness.Press(Key::Escape);
    EXPECT_TRUE(PlayGates::MenuOpen());
    harness.Press(Key::Escape);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Room().player->Captured());
}

TEST_F(MenuTest, AVolumeSurvivesARestart) {
    harness.Press(Key::Escape);
    Choose({"settings", "audio"});
    // Input points count upwards from the bottom, so taking 39 away goes down from the label to
    // its slider. Across, 640 is half of the 1280 wide screen and sets about 0.5.
    harness.ClickAt({640, FindText(RodedLanguageMenu::T("effects"))->inputPoint.y - 39});
    harness.Restart();
    EXPECT_NEAR(RodedUserSettings::Data().effects, 0.5f, 0.01f);
    EXPECT_EQ(RodedUserSettings::Data().master, 1);
}

TEST_F(MenuTest, ASliderKnobAtEitherEndTakesThePointerOverItsWholeWidth) {
    harness.Press(Key::Escape);
    Choose({"settings", "audio"});
    // The slider is laid out below its label, in the units of the label's frame: 35 high, starting at x 338.
    const Rect label = FindText(RodedLanguageMenu::T("effects"))->frame;
    const float unit = label.height / 35;
    // Turns layout units into a point on the screen. If the label is drawn 70 high, a unit is 2,
    // and x 745.5 lies (745.5 - 338) * 2 = 815 to the right of the label's left edge.
    const auto onKnobs = [&](float x) { return FromTop(label.x + (x - 338) * unit, label.y + 60 * unit); };

    // Each knob is 10 wide and centred on an end of the track, which runs from 341 to 1150.
    for (const auto& [value, outerHalf] : {std::pair{0.0f, 337.0f}, std::pair{1.0f, 1154.0f}}) {
        SCOPED_TRACE(value);
        RodedUserSettings::Data().effects = value;
        harness.PointAt(onKnobs(outerHalf));
        harness.Hold(MouseButton::Left);
        harness.Step();
        // Halfway along the track, (341 + 1150) / 2. Had the press missed the knob, the value
        // would have stayed at 0 or 1.
        harness.PointAt(onKnobs(745.5f));
        harness.Step();
        harness.Release(MouseButton::Left);
        harness.Step();
        EXPECT_NEAR(RodedUserSettings::Data().effects, 0.5f, 0.01f);
    }
}

// The first preview is left unanswered and the second is cut off by a restart; neither may last.
// Only the third is confirmed, and it must outlive a wait longer than the one that undid the
// first.
TEST_F(MenuTest, APreviewedResolutionIsKeptOnlyWhenConfirmed) {
    harness.Press(Key::Escape);
    Choose({"settings", "display"});
    PreviewNextResolution();
    harness.Run(12.1);
    EXPECT_EQ(Screen::Width(), 1280);

    PreviewNextResolution();
    harness.Restart();
    EXPECT_EQ(RodedUserSettings::Data().width, 1280);

    player.WaitForTitle();
    harness.Press(Key::Escape);
    Choose({"settings", "display"});
    PreviewNextResolution();
    Choose({"confirm"});
    harness.Run(13);
    EXPECT_EQ(Screen::Width(), 1600);
}

TEST_F(MenuTest, ADamagedSlotIsLeftAloneWhileAnotherIsPlayed) {
    problemsExpected = true;
    const std::string file = RodedSaveStore::Root() + "/run.json";
    // The game is shut down first, so that it cannot write over the damage. Both copies are
    // spoilt, leaving the slot nothing readable to fall back on.
    harness.Quit();
    for (const std::string& copy : {file, file + ".previous"}) {
        Files::Replace(copy, "scorched");
    }
    harness.Restart();
    player.WaitForTitle();
    harness.Click();
    EXPECT_TRUE(FindText(RodedLanguageMenu::T("slotUnreadable")));

    Choose({"slotSelect"});
    ASSERT_NE(Room().SaveSlot(), 1);
    player.StartGame();
    player.PickUpAny();
    // The sword still in hand after this restart shows that the other slot was saved and is the
    // one taken up again.
    harness.Restart();
    player.StartGame();
    EXPECT_TRUE(Room().Held());
    EXPECT_EQ(Files::Read(file), "scorched");
    EXPECT_EQ(Files::Read(file + ".previous"), "scorched");
}

TEST_F(MenuTest, ReturningToTheTitleKeepsTheRunAndRestartingDoesNot) {
    player.PickUpAny();
    harness.Press(Key::Escape);
    Choose({"returnTitle", "confirm"});
    player.StartGame();
    EXPECT_TRUE(Room().Held());

    harness.Press(Key::Escape);
    Choose({"restart", "confirm"});
    // The document can still be read after a restart of the run, but is marked as holding none to
    // go on with.
    EXPECT_FALSE(SavedRun()->active);
    player.StartGame();
    EXPECT_FALSE(Room().Held());
}

TEST_F(MenuTest, LeavingWhenTheRunCannotBeSavedSaysSoAndLeavesOnlyIfTheyWish) {
    problemsExpected = true;
    player.PickUpAny();
    // Read before the folder is closed to writing, to compare with what is there after leaving.
    const std::string saved = Files::Read(RodedSaveStore::Root() + "/run.json");
    // Kept as a named object so that it lasts to the end of the test; a temporary would be gone at
    // once.
    const ReadOnlyFolder disk;
    harness.Press(Key::Escape);
    Choose({"quit", "confirm"});
    EXPECT_TRUE(FindText(RodedLanguageMenu::T("unsavedQuit")));
    Choose({"cancel"});
    EXPECT_TRUE(FindText(RodedLanguageMenu::T("resume")));
    Choose({"returnTitle", "confirm"});
    EXPECT_TRUE(FindText(RodedLanguageMenu::T("unsavedTitle")));
    // Escape answers the warning as cancel does, and the run goes on.
    harness.Press(Key::Escape);
    EXPECT_FALSE(FindText(RodedLanguageMenu::T("unsavedTitle")));

    Choose({"quit", "confirm", "leaveUnsaved"});
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_EQ(Files::Read(RodedSaveStore::Root() + "/run.json"), saved);
}

TEST_F(MenuTest, TheCodexListsEverythingAndHidesWhatIsUndiscovered) {
    harness.Press(Key::Escape);
    Choose({"codex"});
    // Only the first form, which every run begins with, is known.
    EXPECT_EQ(CountOverAllPages("???"), RodedWeaponForms::Count - 1);

    const auto count = [](auto test) { return static_cast<int>(RodedEconomy::ItemsWhere(test).size()); };
    // Relics already met, such as the starter relic, show their names, so they are taken off the
    // expected count. No consumable has been met, so nothing is taken off below.
    const int met = static_cast<int>(RodedCodex::Discoveries().relics.size());
    ASSERT_TRUE(ChooseText(harness, RodedLocalization::T("codex.relics")));
    EXPECT_EQ(CountOverAllPages("???"), count([](const auto& item) { return !item.consumable; }) - met);
    // An undiscovered item still tells which achievement belongs to it, but must not give away its
    // name.
    FindComponent<RodedLanguageMenu>()->codex.SelectItem("dragonseal");
    harness.Step();
    EXPECT_TRUE(FindText(RodedLocalization::T("achievement.RODED_CLEAR.description")));
    EXPECT_FALSE(FindText(RodedLocalization::T("item.dragonseal.name")));

    ASSERT_TRUE(ChooseText(harness, RodedLocalization::T("codex.consumables")));
    EXPECT_EQ(CountOverAllPages("???"), count([](const auto& item) { return item.consumable; }));
}

TEST_F(MenuTest, AnUndiscoveredFormIsADarkSilhouette) {
    harness.Press(Key::Escape);
    Choose({"codex"});
    std::vector<Color> tints;
    for (const GuiCommand& command : GuiContext::Current().commands) {
        // A known form is drawn untinted, in white, so the textured commands of another colour are
        // the silhouettes.
        if (command.texture && command.color != kWhite) {
            tints.push_back(command.color);
        }
    }
    // The first form, which every run begins with, is known and selected; the rest of the page is not.
    EXPECT_EQ(tints.size(), 11);
    for (const Color tint : tints) {
        // The brightest channel is tested, so no hue can slip through; 0.067 is about 17 of 255.
        EXPECT_LE(std::max({tint.r, tint.g, tint.b}), 0.067f) << tint.r;
    }
}

class TouchMenuTest : public MenuTest {
protected:
    TouchMenuTest() : MenuTest({.platform = Platform::Phone, .screen = {2400, 1080}}) {}
};

TEST_F(TouchMenuTest, ChangesASettingAndResumes) {
    ASSERT_TRUE(player.TapButton(RodedMobileAction::Menu));
    harness.Step();
    Choose({"settings", "input"});
    ASSERT_TRUE(ChooseText(harness, "+"));
    EXPECT_TRUE(FindText("1.10×"));
    // Two steps back undo settings and input, and the sword picked up afterwards shows that touch
    // play answers again.
    Choose({"back", "back", "resume"});
    EXPECT_EQ(Time::Scale(), 1);
    player.PickUpAny();
}

}  // namespace
}  // namespace Testing
