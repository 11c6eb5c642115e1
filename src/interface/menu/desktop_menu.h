#pragma once

#include "engine/gui/gui.h"
#include "interface/menu/language_menu.h"

namespace Quorvane {

struct SettingSlider;

/// The menu for a mouse, on a canvas of 1280 by 800. It keeps nothing: make one for each GUI pass.
class DesktopMenu {
public:
    explicit DesktopMenu(RodedLanguageMenu& menu) : menu(menu) {}

    void Draw();

private:
    static constexpr Color kInk{0.86f, 0.81f, 0.68f};
    static constexpr Color kMuted{0.51f, 0.49f, 0.43f};
    static constexpr Color kGold{0.66f, 0.49f, 0.26f};
    static constexpr Color kTile{0.07f, 0.065f, 0.052f};
    static constexpr Color kChosenTile{0.17f, 0.14f, 0.09f};

    struct Type {
        int size = 22;
        bool centered = false;
        Color color = kInk;
    };

    GuiStyle Style(Type type) const;

    /// Shrinks until it fits.
    void Text(const Rect& rect, std::string_view text, Type type) const;
    bool Button(const Rect& rect, std::string_view text, bool selected = false, int size = 26) const;
    void Heading(std::string_view text) const;

    /// Arrows on both sides of a reading. Gives -1 or 1 when one is clicked.
    int Stepper(const Rect& rect, float arrowWidth, std::string_view reading, Color color = kInk) const;
    void Slider(float y, const SettingSlider& slider) const;

    void DrawPage();
    void DrawHome();
    void DrawSettings();
    void DrawInputSettings();
    void DrawDisplaySettings();
    void DrawSaveSlots();
    void DrawControls();
    void DrawConfirm();

    void DrawCodex();
    void DrawWeaponCodex();
    void DrawItemCodex();
    void DrawItemDetail(const RodedItemDefinition& item);
    void DrawPager(int page, int pages, bool empty);

    RodedLanguageMenu& menu;
};

}  // namespace Quorvane
