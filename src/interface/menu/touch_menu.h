#pragma once

#include "engine/gui/gui.h"
#include "interface/menu/language_menu.h"

namespace Quorvane {

struct SettingSlider;

/// The menu for fingers, in the wooden skin on the touch canvas. It keeps nothing: make one for each GUI pass.
class TouchMenu {
public:
    explicit TouchMenu(RodedLanguageMenu& menu);

    void Draw();

private:
    bool Button(const Rect& rect, std::string_view text, bool selected = false) const;
    void Text(const Rect& rect, std::string_view text, int size, TextAnchor anchor = TextAnchor::MiddleCenter) const;

    /// Arrows on both sides of "2 / 5". Gives -1 or 1 when one is tapped.
    int Pager(const Rect& rect, float arrowWidth, int size, int page, int pages) const;
    void Slider(float y, const SettingSlider& slider) const;

    /// A text that is too long for `rect` gets a pager below it.
    void DrawPagedText(const Rect& rect, std::string_view text);

    std::string Context() const;
    void DrawFrame() const;
    bool DrawCloseButton();
    void DrawPage();
    void DrawHome();
    void DrawSettings();
    void DrawSettingsList();
    void DrawInputSettings();
    void DrawDisplaySettings();
    void DrawSaveSlots();
    void DrawControls();
    void DrawConfirm();

    void DrawCodex();
    void DrawWeaponCodex();
    void DrawItemCodex();
    void DrawCodexPager(int page, int pages);

    RodedLanguageMenu& menu;
    const std::shared_ptr<Font>& font;
};

}  // namespace Quorvane
