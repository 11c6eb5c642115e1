/*
 * Draws the menu for touch and handles its taps in the same pass, in fixed coordinates that a
 * fitting transform maps to the screen. Draw sets the tap context, lays down the backdrop and
 * frame, and then shows either the current page or the pending question. Buttons act at once on
 * the shared RodedLanguageMenu or on the settings, so a tap can change the state while the rest of
 * the pass is still being drawn. What must last between passes, such as the page of a long text,
 * lives in the menu's view.
 */
#include "interface/menu/touch_menu.h"

#include <fmt/core.h>

#include "interface/menu/setting_sliders.h"
#include "localization/localization.h"
#include "model/save/save_store.h"
#include "model/settings/game_identity.h"
#include "platform/store/privacy_consent.h"
#include "widgets/text/fonts.h"
#include "widgets/text/gold_currency.h"
#include "widgets/touch/mobile_gui.h"
#include "widgets/wooden_gui.h"
#include "workshop/touch_view_model.h"
#include "workshop/workshop.h"

namespace Quorvane {
namespace {

using Action = RodedLanguageMenu::Action;
using Page = RodedLanguageMenu::Page;
using SettingsTab = RodedLanguageMenu::SettingsTab;

// Adds "menu2." to the key by itself, so keys are given here without that prefix.
constexpr auto T = &RodedLanguageMenu::T;
constexpr TextAnchor kLeft = TextAnchor::MiddleLeft;

constexpr Color kBackdropColor{0.015f, 0.012f, 0.009f, 0.78f};
constexpr Color kParchmentInk{0.22f, 0.15f, 0.09f};
constexpr Color kTrackColor{0.23f, 0.21f, 0.16f};
constexpr Color kTrackFillColor{0.78f, 0.6f, 0.32f};

// What stands in for the panels when the skin is missing.
constexpr Color kPlainFrame{0.045f, 0.041f, 0.033f, 0.98f};
constexpr Color kPlainSlot{0.1f, 0.09f, 0.07f};
constexpr Color kPlainQuestion{0.12f, 0.1f, 0.07f, 0.99f};

// One line of the controls page: the gesture in both languages, of which MobileText gets the pair,
// and the text key of what it does.
struct Gesture {
    std::string_view chinese;
    std::string_view english;
    std::string_view action;
};

// DrawControls puts the first four in the left column and the rest in the right one, so the order
// decides the place.
constexpr std::array<Gesture, 8> kGestures{{
    {"左侧摇杆", "Left joystick", "key.move"},
    {"右侧空白区滑动", "Drag right side", "key.look"},
    {"交互 / 拿取", "Interact / Take", "key.interact"},
    {"敲击", "Strike", "key.strike"},
    {"离开 / 放下", "Leave / Put down", "key.leaveSword"},
    {"道具 ‹ › / 使用", "Item ‹ › / Use", "key.ward"},
    {"回溯 / 取消", "Rewind / Cancel", "key.rewind"},
    {"继续 / 菜单", "Continue / Menu", "key.dialogue"},
}};

void Panel(const Rect& rect, bool parchment, Color plain) {
    if (RodedWoodenGUI::Ready()) {
        RodedWoodenGUI::DrawPanel(rect, parchment);
    } else {
        Gui::Fill(rect, plain);
    }
}

}  // namespace

// Reads the font through the room, so the menu must have been initialized before this is built.
TouchMenu::TouchMenu(RodedLanguageMenu& menu) : menu(menu), font(menu.Room().interfaceFont) {}

bool TouchMenu::Button(const Rect& rect, std::string_view text, bool selected) const {
    const bool tapped = RodedMobileGUI::Button(rect, text, font, selected);
    if (tapped) {
        menu.PlayClick();
    }
    return tapped;
}

void TouchMenu::Text(const Rect& rect, std::string_view text, int size, TextAnchor anchor) const {
    RodedMobileGUI::Label(rect, text, font, size, anchor);
}

// Shows the page counted from 1 and gives -1, 0 or 1. It neither wraps nor clamps: that is up to
// the caller. The back arrow has its own statement because C++ does not fix which side of a minus
// runs first, and both buttons must be drawn.
int TouchMenu::Pager(const Rect& rect, float arrowWidth, int size, int page, int pages) const {
    Text(rect.Inset(arrowWidth, 0), fmt::format("{} / {}", page + 1, pages), size);
    const bool back = Button({rect.x, rect.y, arrowWidth, rect.height}, "‹");
    return Button({rect.MaxX() - arrowWidth, rect.y, arrowWidth, rect.height}, "›") - back;
}

void TouchMenu::Slider(float y, const SettingSlider& slider) const {
    const bool down = Button({100, y + 40, 76, 48}, "−");
    const int direction = Button({784, y + 40, 76, 48}, "+") - down;
    // Runs on each pass, mostly with a direction of 0, which changes nothing and so saves nothing.
    // A volume of 0.98 raised by 0.05 is clamped to 1; another tap on "+" then has no effect and
    // is not saved either.
    if (slider.Set(slider.Value() + static_cast<float>(direction) * (slider.percent ? 0.05f : 0.1f))) {
        RodedLanguageMenu::ApplySettings();
    }
    Text({100, y, 590, 32}, T(slider.key), 22, kLeft);
    Text({700, y, 160, 32}, slider.Reading(), 22, TextAnchor::MiddleRight);
    Gui::Fill({198, y + 60, 564, 8}, kTrackColor);
    // The bar's width is the value's share of its range: half way, it is 282 of 564.
    Gui::Fill({198, y + 60, slider.Share() * 564, 8}, kTrackFillColor);
}

// Splits a text into pages by its measured height and shows the one in `detailPage`. The rect must
// be at least one line high, as the height of a page is a divisor. The arrows go below the rect
// and need 48 more.
void TouchMenu::DrawPagedText(const Rect& rect, std::string_view text) {
    const GuiStyle style = RodedMobileGUI::Style(font, 21, TextAnchor::UpperLeft);
    const float width = rect.width - 10;
    const float height = RodedMobileGUI::TextHeight(style, text, width);

    // A page holds whole lines, so that none is cut in two.
    const float pageHeight = std::floor(rect.height / style.LineHeight()) * style.LineHeight();
    // With lines of 25 in a rect of 208, a page holds 8 lines, or 200. A text 450 high then takes
    // 3 pages, and one of exactly 400 takes 2; the 1 taken off keeps a slight excess in the
    // measurement from adding an empty page.
    const int pages = std::max(1, CeilToInt((height - 1) / pageHeight));
    int& page = menu.view.detailPage;
    // The stored page may come from a longer text, so it is brought into range before it is used.
    page = Clamp(page, 0, pages - 1);
    {
        const Gui::Group window({rect.x, rect.y, rect.width, pageHeight}, {0, pageHeight * static_cast<float>(page)});
        RodedGoldCurrency::Label({0, 0, width, height}, text, style);
    }
    if (pages > 1) {
        page = StepRound(page, Pager({rect.x, rect.MaxY() + 4, rect.width, 44}, 80, 18, page, pages), pages);
    }
}

// Names everything that decides which buttons are where. New state that changes the layout belongs
// in here too, or a tap begun on one layout could count on another.
std::string TouchMenu::Context() const {
    const RodedLanguageMenu::View& view = menu.view;
    return fmt::format("menu/{}/{}/{}/{}/{}/{}/{}/{}", static_cast<int>(view.page), static_cast<int>(view.settingsTab),
                       static_cast<int>(view.confirmation), view.unsaved, view.glossary, view.detailPage,
                       menu.codex.Context(), RodedLocalization::LanguageCode());
}

void TouchMenu::Draw() {
    RodedMobileGUI::SetContext(Context());
    // Filled before the transform is set, so that it covers the whole screen and not just the
    // fitted area.
    Gui::Fill(Gui::ScreenRect(), kBackdropColor);
    Gui::State().transform = RodedMobileGUI::Fit();
    DrawFrame();
    // A tap here has already changed the page or dropped the question, so the rest of this pass is
    // skipped.
    if (DrawCloseButton()) {
        return;
    }
    if (menu.view.confirmation == Action::None) {
        DrawPage();
    } else {
        DrawConfirm();
    }
}

void TouchMenu::DrawFrame() const {
    Panel({16, 8, 928, 524}, false, kPlainFrame);
    Rect title{100, 16, 760, 54};
    if (RodedWoodenGUI::Ready()) {
        title = RodedWoodenGUI::DrawTitle({245, 15, 470, 62});
        RodedWoodenGUI::DrawDivider({70, 78, 820, 7});
    }
    // The home page shows the game's name, as Heading would give it the text of the resume entry.
    if (menu.view.page == Page::Home) {
        RodedMobileGUI::Label(title, RodedGameIdentity::DisplayName, RodedGameIdentity::BrandFont(), 28);
    } else {
        Text(title, menu.Heading(), 28);
    }
}

// Without the skin there is no such button; the back button, the cancel button and the resume
// entry still lead out.
bool TouchMenu::DrawCloseButton() {
    if (!RodedWoodenGUI::Ready() || !RodedMobileGUI::CloseButton({878, 18, 58, 56})) {
        return false;
    }
    menu.PlayClick();
    if (menu.view.confirmation == Action::None) {
        menu.GoBack();
    } else {
        menu.DropConfirmation();
    }
    return true;
}

void TouchMenu::DrawPage() {
    // In the order of the pages.
    constexpr std::array kPages{&TouchMenu::DrawHome, &TouchMenu::DrawSettings, &TouchMenu::DrawCodex,
                                &TouchMenu::DrawControls, &TouchMenu::DrawSaveSlots};
    // Kept from before the page is drawn, since drawing it may switch pages. After a tap on an
    // entry of the home page, this still says Home, and no back button appears in the same pass.
    const Page page = menu.view.page;
    (this->*kPages[static_cast<std::size_t>(page)])();
    if (page != Page::Home && Button({335, 476, 290, 52}, T("back"))) {
        menu.GoBack();
    }
    if (!RodedSaveStore::LastError().empty()) {
        Text({36, 472, 294, 48}, T("saveError"), 17, kLeft);
    }
}

// Fills two columns row by row: entry 3 is the right one of row 1, at 495, 188. The entries lie in
// constant arrays, so the loop can go on after Choose has changed the page.
void TouchMenu::DrawHome() {
    const std::span<const RodedLanguageMenu::HomeEntry> entries = menu.HomeEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::size_t row = i / 2;
        if (Button({60 + 435 * static_cast<float>(i % 2), 100 + 88 * static_cast<float>(row), 405, 68},
                   T(entries[i].key))) {
            menu.Choose(entries[i]);
        }
    }
}

// The list and the display tab return early; audio and input go on to the reset button they share.
void TouchMenu::DrawSettings() {
    switch (menu.view.settingsTab) {
        case SettingsTab::List:
            DrawSettingsList();
            return;
        case SettingsTab::Display:
            DrawDisplaySettings();
            return;
        case SettingsTab::Audio:
            for (std::size_t i = 0; i < kVolumeSliders.size(); ++i) {
                Slider(98 + 102 * static_cast<float>(i), kVolumeSliders[i]);
            }
            break;
        case SettingsTab::Input:
            DrawInputSettings();
            break;
    }
    if (Button({330, 414, 300, 48}, T("resetControls"))) {
        RodedUserSettings::Defaults();
    }
}

void TouchMenu::DrawSettingsList() {
    for (std::size_t i = 0; i < kSettingsTabKeys.size(); ++i) {
        if (Button({240, 100 + 84 * static_cast<float>(i), 480, 64}, T(kSettingsTabKeys[i]))) {
            // The keys leave out List, which is value 0, so index 2 means Display, value 3.
            menu.view.settingsTab = static_cast<SettingsTab>(i + 1);
        }
    }
    // Both buttons are drawn before either result is tested; inside the condition, a tap on the
    // first would skip the second.
    const bool agreement = Button({150, 378, 300, 52}, "用户协议");
    const bool privacy = Button({510, 378, 300, 52}, "隐私政策");
    if (agreement || privacy) {
        TapTap::RodedPrivacyConsent::OpenDocument(privacy, menu.policyOpenError);
    }
    Text({150, 438, 660, 30}, menu.policyOpenError, 16);
}

void TouchMenu::DrawInputSettings() {
    bool& invertY = RodedUserSettings::Data().invertY;
    Slider(140, kSensitivitySlider);
    Text({100, 280, 440, 56}, T("invertY"), 22, kLeft);
    if (Button({590, 280, 270, 56}, T(invertY ? "on" : "off"))) {
        invertY = !invertY;
        RodedLanguageMenu::ApplySettings();
    }
}

void TouchMenu::DrawDisplaySettings() {
    // One choice of a group, highlighted while the setting equals its value. A setting that
    // matches none of the values leaves the whole group without a highlight.
    const auto option = [&](const Rect& rect, std::string_view label, int& setting, int value) {
        if (Button(rect, label, setting == value)) {
            setting = value;
            RodedLanguageMenu::ApplySettings();
        }
    };
    RodedSettingsData& settings = RodedUserSettings::Data();
    Text({100, 110, 760, 80}, MobileText("横屏显示 · 自动使用设备分辨率", "Landscape · Native device resolution"), 26);
    Text({100, 236, 340, 64}, T("frameRate"), 22, kLeft);
    option({470, 236, 180, 64}, "30 FPS", settings.frameRate, 30);
    option({680, 236, 180, 64}, "60 FPS", settings.frameRate, 60);
    Text({100, 326, 340, 56}, "画质", 22, kLeft);
    option({470, 326, 180, 56}, "标准", settings.mobileQuality, RodedSettingsData::kStandardQuality);
    option({680, 326, 180, 56}, "省电", settings.mobileQuality, RodedSettingsData::kEconomyQuality);
    Text({100, 396, 760, 58}, "标准保留完整清晰度；省电降低场景分辨率。30 帧可进一步减少耗电。", 19);
}

void TouchMenu::DrawSaveSlots() {
    Text({70, 86, 820, 44}, T("slotsShared"), 19);
    for (const RodedLanguageMenu::SaveSlot& slot : menu.SaveSlots()) {
        // Slot numbers start at 1, so slot 2 lies at 241.
        const float y = 135 + 106 * static_cast<float>(slot.number - 1);
        const bool current = slot.number == menu.Room().SaveSlot();
        Panel({65, y, 830, 94}, false, kPlainSlot);
        Text({95, y + 13, 520, 34}, fmt::format("{} {}", T("slot"), slot.number), 22, kLeft);
        Text({95, y + 46, 520, 32}, slot.Status(" · "), 19, kLeft);

        // Keeps the enabled flag to this slot. During play no slot can be selected, and without
        // the scope the back button drawn afterwards would be disabled as well.
        const Gui::Scope scope;
        Gui::State().enabled = menu.CanSelect(slot);
        if (Button({650, y + 15, 220, 64}, T(current ? "slotSelected" : "slotSelect"), current)) {
            // The loop is still walking the menu's list here, so selecting a slot must not rebuild
            // that list.
            menu.Select(slot);
        }
    }
}

void TouchMenu::DrawControls() {
    RodedLanguageMenu::View& view = menu.view;
    if (view.glossary) {
        DrawPagedText({65, 90, 830, 280}, RodedLocalization::T("items.glossary"));
    }
    // In glossary mode no gesture is drawn. Otherwise gesture 5 goes to column 1, row 1, at 505,
    // 167.
    for (std::size_t i = 0; i < kGestures.size() && !view.glossary; ++i) {
        const std::size_t column = i / 4;
        const Vector2 corner{55 + 450 * static_cast<float>(column), 95 + 72 * static_cast<float>(i % 4)};
        Text({corner.x, corner.y, 410, 33}, MobileText(kGestures[i].chinese, kGestures[i].english), 23, kLeft);
        Text({corner.x, corner.y + 32, 410, 29}, T(kGestures[i].action), 17, kLeft);
    }
    if (Button({330, 412, 300, 50}, T(view.glossary ? "controls" : "glossary"))) {
        view.glossary = !view.glossary;
        // The glossary opens on its first page each time it is switched on.
        view.detailPage = 0;
    }
}

void TouchMenu::DrawConfirm() {
    Panel({105, 105, 750, 330}, true, kPlainQuestion);
    RodedMobileGUI::Label({145, 135, 670, 155}, menu.Question(), font, 28, TextAnchor::MiddleCenter,
                          RodedWoodenGUI::Ready() ? kParchmentInk : RodedMobileGUI::kTextColor);
    if (Button({140, 330, 310, 68}, T("cancel"))) {
        menu.DropConfirmation();
    }
    // Should both buttons report a tap in one pass, cancelling wins: Confirm then finds no pending
    // action and does nothing. When saving fails, Confirm leaves a new question behind, and this
    // panel shows it in the next pass.
    if (Button({510, 330, 310, 68}, menu.ConfirmLabel())) {
        menu.Confirm();
    }
}

}  // namespace Quorvane
