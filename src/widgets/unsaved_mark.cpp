/*
 * Draws a plate with a line of text that is fitted to it. The plate comes from a texture, or from
 * two plain fills if that is missing, and the same text is then drawn twice, as a shadow and in
 * ink.
 */
#include "widgets/unsaved_mark.h"

#include "localization/localization.h"
#include "widgets/text/gold_currency.h"
#include "widgets/touch/mobile_gui.h"
#include "widgets/wooden_gui.h"

namespace Quorvane::RodedUnsavedMark {
namespace {

// Within the plate, inside its gold rim and below the stud at the top of it, in shares of the picture.
constexpr Rect kWords{0.09f, 0.25f, 0.82f, 0.58f};

constexpr Color kInk{1, 0.93f, 0.76f};
constexpr Color kShadow{0.16f, 0.03f, 0.01f, 0.9f};
constexpr Color kWood{0.55f, 0.16f, 0.1f, 0.96f};
constexpr Color kRim{0.83f, 0.66f, 0.39f};

constexpr float kLargestShare = 0.5f;
constexpr int kSmallestText = 10;

Rect Plate(const Rect& slot) {
    // The tighter side decides: a slot of 200 by 50 gives a plate of 145 by 50, one of 100 by 50 a
    // plate of 100 by about 34.5.
    const float width = std::min(slot.width, slot.height * Ratio);
    const float height = width / Ratio;
    return {slot.Center().x - width / 2, slot.Center().y - height / 2, width, height};
}

}  // namespace

void Draw(const Rect& slot, const std::shared_ptr<Font>& font) {
    const Rect plate = Plate(slot);
    if (const std::shared_ptr<Texture>& wood = RodedWoodenGUI::Get("NoticeRed")) {
        Gui::DrawTexture(plate, wood);
    } else {
        Gui::Fill(plate, kRim);
        Gui::Fill(plate.Inset(2, 2), kWood);
    }
    const Rect words{plate.x + kWords.x * plate.width, plate.y + kWords.y * plate.height, kWords.width * plate.width,
                     kWords.height * plate.height};
    const std::string& text = RodedLocalization::T("save.not_kept");
    GuiStyle style{.font = font, .alignment = TextAnchor::MiddleCenter, .textColor = kShadow};
    style.fontStyle = FontStyle::Bold;
    // Fitted once for both labels, so that shadow and ink match. Words 40 high start from size 20.
    style.fontSize = RodedMobileGUI::FitText(style, text, words.Size(), RoundToInt(kLargestShare * words.height),
                                             kSmallestText, false);
    // One unit up to a height of 24, two at 48.
    const float shadow = std::max(1.0f, words.height / 24);
    RodedGoldCurrency::Label(words.Moved(shadow, shadow), text, style);
    style.textColor = kInk;
    RodedGoldCurrency::Label(words, text, style);
}

}  // namespace Quorvane::RodedUnsavedMark
