/*
 * Draws the desktop menu and handles its clicks in the same pass, with the state kept in the menu
 * object, its view, the display chooser and the user settings. Draw darkens the screen, fits a
 * 1280 by 800 canvas to it, and shows either a pending question or the current page. The pages are
 * built from Text, Button, Stepper and Slider, which report input at once, so code further down a
 * page already sees a change made above it. Sliders and toggles write the settings first and then
 * call ApplySettings.
 */
#include "interface/menu/desktop_menu.h"

#include <fmt/core.h>

#include "interface/menu/setting_sliders.h"
#include "localization/localization.h"
#include "look/frame_pacing.h"
#include "model/save/save_store.h"
#include "widgets/text/gold_currency.h"
#include "widgets/touch/mobile_gui.h"
#include "workshop/workshop.h"

namespace Quorvane {
namespace {

using Page = RodedLanguageMenu::Page;
using SettingsTab = RodedLanguageMenu::SettingsTab;

// A pointer to the menu's own lookup, so the short keys here are resolved by RodedLanguageMenu.
// The glossary text is fetched through RodedLocalization::T instead.
constexpr auto T = &RodedLanguageMenu::T;

constexpr Vector2 kCanvas{1280, 800};
constexpr int kSmallestText = 14;
constexpr Color kErrorColor{0.9f, 0.45f, 0.3f};
constexpr Color kTrackColor{0.23f, 0.21f, 0.16f};

constexpr Vector2 kKnobSize{10, 18};
constexpr float kSliderThumbWidth = 16;

// The settings and the codex are laid out in frames of their own, which reach beyond the canvas.
constexpr Rect kSettingsFrame{-106, 0, 1386, 700};
// Positions inside are relative to this corner, so the codex's x of 333 lands at 213 on the
// canvas. The width of 1400 brings the right edge back to 1280.
constexpr Rect kCodexFrame{-120, 0, 1400, 720};

// The keys are shown as they are written, while the action is a localization key that DrawControls
// passes through T.
struct ControlRow {
    std::string_view keys;
    std::string_view action;
};

constexpr std::array<ControlRow, 10> kControlRows{{
    {"W A S D / ↑ ↓ ← →", "key.move"},
    {"Mouse", "key.look"},
    {"E", "key.interact"},
    {"LMB", "key.strike"},
    {"RMB", "key.leaveSword"},
    {"1–9 / 0 / − / = → Q", "key.ward"},
    {"R", "key.rewind"},
    {"X", "key.cancelSwap"},
    {"LMB / Space", "key.dialogue"},
    {"ESC", "key.escape"},
}};

}  // namespace

GuiStyle DesktopMenu::Style(Type type) const {
    return {.font = menu.Room().interfaceFont,
            .fontSize = type.size,
            .alignment = type.centered ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft,
            .textColor = type.color};
}

void DesktopMenu::Text(const Rect& rect, std::string_view text, Type type) const {
    GuiStyle style = Style(type);
    // The type's size is the upper end and kSmallestText the lower. Text that scrolls, such as an
    // item's detail, builds its style directly and so keeps its full size.
    style.fontSize = RodedMobileGUI::FitText(style, text, rect.Size(), type.size, kSmallestText, false);
    RodedGoldCurrency::Label(rect, text, style);
}

bool DesktopMenu::Button(const Rect& rect, std::string_view text, bool selected, int size) const {
    const Color lit = selected || Gui::Hovered(rect) ? kWhite : kInk;
    // Being disabled outweighs being selected or hovered: the text is then muted whatever lit
    // holds.
    Text(rect, text, {size, true, Gui::State().enabled ? lit : kMuted});
    // A button without text has no lettering to light up, so its selection shows as a short bar at
    // the foot, centred on the rectangle.
    if (selected && text.empty()) {
        Gui::Fill({rect.Center().x - 15, rect.MaxY() - 2, 30, 2}, kInk);
    }
    const bool clicked = Gui::InvisibleButton(rect);
    if (clicked) {
        menu.PlayClick();
    }
    return clicked;
}

void DesktopMenu::Heading(std::string_view text) const {
    Text({280, 92, 720, 64}, text, {32, true});
}

// Returns -1 for the left arrow, 1 for the right and 0 for neither, by subtracting one bool from
// the other. The left button has a statement of its own because C++ leaves the order of the two
// operands of a minus open.
int DesktopMenu::Stepper(const Rect& rect, float arrowWidth, std::string_view reading, Color color) const {
    Text(rect.Inset(arrowWidth, 0), reading, {26, true, color});
    const bool back = Button({rect.x, rect.y, arrowWidth, rect.height}, "‹");
    return Button({rect.MaxX() - arrowWidth, rect.y, arrowWidth, rect.height}, "›") - back;
}

// The row hangs from y. At a share of 0.5 the fill is 404.5 long, so the knob is centred at 745.5.
// It spans y + 51 to y + 69, which centres it on the track at y + 60.
void DesktopMenu::Slider(float y, const SettingSlider& slider) const {
    const Rect track{341, y + 58, 809, 4};
    const float knob = slider.Share() * track.width;
    Text({338, y, 510, 35}, T(slider.key), {});
    Text({1028, y, 124, 35}, slider.Reading(), {26, true});
    Gui::Fill(track, kTrackColor);
    Gui::Fill({track.x, track.y, knob, track.height}, kInk);
    Gui::Fill({track.x + knob - kKnobSize.x / 2, y + 51, kKnobSize.x, kKnobSize.y}, kInk);

    // The knob is centred on the ends of the track, so half of it lies beyond them. The control reaches out by half its
    // thumb on either side, which both takes in the whole knob and puts the thumb's centre where the knob is drawn.
    const Rect control{track.x - kSliderThumbWidth / 2, y + 44, track.width + kSliderThumbWidth, 34};
    // The slider hands back a value on every pass, so settings are applied only when Set reports
    // true.
    if (slider.Set(Gui::InvisibleSlider(control, slider.Value(), slider.minimum, slider.maximum, kSliderThumbWidth))) {
        RodedLanguageMenu::ApplySettings();
    }
}

void DesktopMenu::Draw() {
    // A running display preview takes over the screen just as a question does, so no page can be
    // used until it is settled.
    const bool asking = menu.display.Previewing() || menu.view.confirmation != RodedLanguageMenu::Action::None;
    // Filled before the transform is set, in screen coordinates, so the dimming also covers any
    // margin the fitted canvas leaves at the edges.
    Gui::Fill(Gui::ScreenRect(), kBlack.WithAlpha(asking ? 0.96f : 0.9f));
    Gui::State().transform = GuiTransform::Fitted(kCanvas, Gui::ScreenRect());
    if (asking) {
        DrawConfirm();
    } else {
        DrawPage();
    }
    // Drawn last, so a save error shows over pages and questions alike.
    if (!RodedSaveStore::LastError().empty()) {
        Text({240, 763, 800, 30}, T("saveError"), {16, true, kErrorColor});
    }
}

// Home returns early and so has no Back button; the other pages break out of the switch to reach
// it.
void DesktopMenu::DrawPage() {
    switch (menu.view.page) {
        case Page::Home:
            DrawHome();
            return;
        case Page::Settings:
            DrawSettings();
            break;
        case Page::Codex: {
            // The group ends with this case's braces, before Back is drawn. Left open, it would
            // shift that button by the frame's offset.
            const Gui::Group frame(kCodexFrame);
            DrawCodex();
            break;
        }
        case Page::Saves:
            DrawSaveSlots();
            break;
        case Page::Controls:
            DrawControls();
            break;
    }
    if (Button({490, 710, 300, 48}, T("back"))) {
        menu.GoBack();
    }
}

void DesktopMenu::DrawHome() {
    // The list starts 60 lower on the start screen. Rows are 52 high and 64 apart, which leaves a
    // gap of 12.
    Rect row{390, menu.Room().StartScreenActive() ? 192.0f : 132.0f, 500, 52};
    for (const RodedLanguageMenu::HomeEntry& entry : menu.HomeEntries()) {
        if (Button(row, T(entry.key), false, 32)) {
            menu.Choose(entry);
        }
        row.y += 64;
    }
}

void DesktopMenu::DrawSettings() {
    SettingsTab& tab = menu.view.settingsTab;
    if (tab == SettingsTab::List) {
        Heading(menu.Heading());
        for (std::size_t i = 0; i < kSettingsTabKeys.size(); ++i) {
            if (Button({390, 220 + 70 * static_cast<float>(i), 500, 54}, T(kSettingsTabKeys[i]))) {
                // The keys leave out List, hence the shift by one: key 0 opens the tab of value 1,
                // and the heading below takes the one off again.
                tab = static_cast<SettingsTab>(i + 1);
            }
        }
        return;
    }
    Heading(T(kSettingsTabKeys[static_cast<std::size_t>(tab) - 1]));
    // Stays open to the end of the function, so it shifts whichever tab is drawn. The reset
    // button's x of 536 becomes 430, which centres it on the canvas.
    const Gui::Group frame(kSettingsFrame);
    if (tab == SettingsTab::Display) {
        DrawDisplaySettings();
        // Returns before the reset button, so that button appears on the audio and input tabs but
        // not here.
        return;
    }
    if (tab == SettingsTab::Audio) {
        for (std::size_t i = 0; i < kVolumeSliders.size(); ++i) {
            Slider(260 + 95 * static_cast<float>(i), kVolumeSliders[i]);
        }
    } else {
        DrawInputSettings();
    }
    if (Button({536, 607, 420, 44}, T("resetControls"))) {
        RodedUserSettings::Defaults();
    }
}

void DesktopMenu::DrawInputSettings() {
    // A reference into the settings, so the toggle below changes them in place and ApplySettings
    // then works on the new value.
    bool& invertY = RodedUserSettings::Data().invertY;
    Slider(260, kSensitivitySlider);
    Text({338, 364, 350, 42}, T("invertY"), {});
    if (Button({862, 364, 294, 44}, T(invertY ? "on" : "off"))) {
        invertY = !invertY;
        RodedLanguageMenu::ApplySettings();
    }
}

void DesktopMenu::DrawDisplaySettings() {
    DisplayChooser& display = menu.display;
    const DisplayMode choice = display.Choice();
    Text({338, 258, 310, 44}, T("screenMode"), {});
    if (Button({742, 258, 412, 44}, T(choice.mode == WindowMode::Windowed ? "windowed" : "borderless"))) {
        display.ToggleMode();
    }
    Text({338, 349, 310, 44}, T("resolution"), {});
    // Called on every pass, with 0 when no arrow was clicked, so StepResolution has to accept a
    // step of 0.
    display.StepResolution(
        Stepper({742, 349, 412, 44}, 54, fmt::format("{} × {}", choice.size.width, choice.size.height)));

    int& rate = RodedUserSettings::Data().frameRate;
    Text({338, 437, 310, 44}, T("frameRate"), {});
    if (const int step = Stepper({742, 437, 412, 44}, 54, fmt::format("{} FPS", rate))) {
        const auto& limits = RodedFramePacing::Limits;
        // The rate is normalized first because the lookup needs a listed value; one missing from
        // Limits would give an index equal to its size.
        const auto index = std::ranges::find(limits, RodedFramePacing::Normalize(rate)) - limits.begin();
        rate = limits[StepRound(static_cast<int>(index), step, limits.size())];
        RodedLanguageMenu::ApplySettings();
    }
    // Window mode and resolution wait for this button and go through a preview, whereas the frame
    // rate above is applied as soon as it is stepped.
    if (Button({742, 531, 412, 48}, T("apply"))) {
        display.PreviewDisplay();
    }
}

void DesktopMenu::DrawSaveSlots() {
    Heading(menu.Heading());
    Text({260, 164, 760, 54}, T("slotsShared"), {16, true, kMuted});
    for (const RodedLanguageMenu::SaveSlot& slot : menu.SaveSlots()) {
        // Slot numbers start at 1: slot 1 is at 245 and slot 2 at 381. A box is 118 high, so 18 is
        // left between two of them.
        const float y = 245 + 136 * static_cast<float>(slot.number - 1);
        const bool current = slot.number == menu.Room().SaveSlot();
        Gui::Fill({255, y, 770, 118}, current ? kChosenTile : kTile);
        if (current) {
            Gui::Fill({255, y, 3, 118}, kGold);
        }
        Text({281, y + 10, 420, 42}, fmt::format("{} {}", T("slot"), slot.number), {});
        Text({281, y + 56, 456, 48}, slot.Status("  ·  "), {16, false, slot.unreadable ? kErrorColor : kMuted});

        // Confines the enabled flag to this slot's button. Without it, the value set for the last
        // slot would still rule the Back button that DrawPage draws afterwards.
        const Gui::Scope scope;
        Gui::State().enabled = menu.CanSelect(slot);
        if (Button({758, y + 29, 238, 58}, T(current ? "slotSelected" : "slotSelect"), current)) {
            menu.Select(slot);
        }
    }
}

void DesktopMenu::DrawControls() {
    // A reference to the view's flag, which outlives this pass, so the button at the bottom
    // switches between the key list and the glossary.
    bool& glossary = menu.view.glossary;
    Heading(menu.Heading());
    if (glossary) {
        Text({250, 175, 800, 470}, RodedLocalization::T("items.glossary"), {24});
    } else {
        float y = 168;
        for (const ControlRow& row : kControlRows) {
            Text({285, y, 310, 43}, row.keys, {.color = kMuted});
            Text({650, y, 460, 43}, T(row.action), {});
            // The ten rows run from 168 to 600, and the last ends at 643, just above the button at
            // 660. An eleventh row would overlap it.
            y += 48;
        }
    }
    if (Button({425, 660, 430, 44}, T(glossary ? "controls" : "glossary"))) {
        glossary = !glossary;
    }
}

// Serves both the display preview and the menu's own questions. While a preview runs, its
// question, countdown and button label are the ones shown.
void DesktopMenu::DrawConfirm() {
    DisplayChooser& display = menu.display;
    Text({290, 256, 700, 140}, display.Previewing() ? T("keepDisplay") : menu.Question(), {28, true});
    if (display.Previewing()) {
        Text({390, 401, 500, 35}, fmt::format("{} s", display.SecondsLeft()), {26, true, kMuted});
    }
    if (Button({370, 480, 253, 48}, T("cancel"))) {
        // Both calls are made whichever question was shown, as they are for the other button, so
        // these four functions have to cope with nothing being pending on their side.
        display.RevertDisplay();
        menu.DropConfirmation();
    }
    if (Button({657, 480, 253, 48}, display.Previewing() ? T("confirm") : menu.ConfirmLabel())) {
        display.ConfirmDisplay();
        menu.Confirm();
    }
}

}  // namespace Quorvane
