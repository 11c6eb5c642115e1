/*
 * Chooses and draws what lies over the room in each GUI pass. Draw picks one of the recovery page,
 * nothing under an open menu, the start screen with its fade, or play, and then may add the
 * unsaved mark. Play's own drawing is split into captions, economy details, the first interaction
 * hint and the exit hints, each of which reads the room afresh. The mouse picture is made once and
 * shared by the start prompt and the exit hints.
 */
#include "room/view/room_gui.h"

#include <fmt/core.h>

#include "dragon/dragon_tribute.h"
#include "engine/core/time.h"
#include "engine/render/materials/texture.h"
#include "interface/wallet/wallet_hud.h"
#include "model/save/save_store.h"
#include "room/room.h"
#include "room/view/recovery_page.h"
#include "widgets/desktop_canvas.h"
#include "widgets/readable_ui.h"
#include "widgets/rounded_box.h"
#include "widgets/text/gold_currency.h"
#include "widgets/touch/mobile_input.h"
#include "widgets/unsaved_mark.h"
#include "workshop/first_person.h"
#include "workshop/play_gates.h"

namespace Quorvane {
namespace {

using RodedLocalization::T;

constexpr int kStartScreenDepth = -900;
// Radians per second, so one full bob takes about 2.5 seconds.
constexpr float kBobRate = 2.5f;

constexpr Color kPromptColor{0.94f, 0.88f, 0.72f};
constexpr Color kCrosshairColor{0.9f, 0.85f, 0.72f, 0.8f};
constexpr Color kStartMouseColor{1, 0.91f, 0.69f};
constexpr Color kSlotLineColor{0.86f, 0.81f, 0.68f};
constexpr Color kBannerColor{0.04f, 0.03f, 0.02f, 0.95f};
constexpr Color kExitHintColor{0.9f, 0.85f, 0.73f};
constexpr Color kExitBackingColor{0.035f, 0.029f, 0.02f, 0.8f};
constexpr Color kKeyFaceColor{0.08f, 0.065f, 0.04f};

constexpr std::string_view kClickToTakeControl = "ui.826f8ad351";

// The mark of unsaved progress, in the top left corner, where no hint or notice of the desktop stands. On a small
// screen it keeps a size at which its words can be read.
constexpr int kUnsavedMarkDepth = -40;
constexpr float kUnsavedMarkMargin = 26;
constexpr float kUnsavedMarkWidth = 330;
// At a desktop scale of 0.5 the mark would be 165 wide, so it is held at 210, while its margin
// still shrinks to 13.
constexpr float kNarrowestUnsavedMark = 210;

// Swings between -1 and 1; callers multiply it by the travel they want.
float Bob() {
    return std::sin(kBobRate * Time::Now());
}

// Gives one pixel of the icon: opaque for the outline, seams and wheel, 0.8 for the left button,
// clear elsewhere. The buttons lie above row 49, so the mouse stands upright when row 0 is at the
// bottom.
Color MouseIconPixel(int column, int row) {
    // A distance to the body's edge, negative inside it. The body spans columns 9 to 55 and rows
    // 10 to 82.
    const float edge = RoundedBoxDistance(column, row, Rect::Centered({32, 46}, {46, 72}), 13);
    const float aside = std::abs(static_cast<float>(column) - 31.5f);

    const bool rim = edge >= -2.5f;
    // The upright seam between the buttons covers columns 31 and 32 from row 49 up; the cross seam
    // covers rows 48 to 50.
    const bool seams = (row >= 49 && aside < 1.2f) || std::abs(row - 49) < 2;
    const bool wheel = row >= 62 && row <= 71 && aside < 2;
    // Starting 5 inside the edge leaves a clear gap between the 2.5 wide rim and the filled
    // button.
    const bool leftButton = edge < -5 && column < 28 && row > 54;
    return kWhite.WithAlpha(edge <= 0 && (rim || seams || wheel) ? 1 : (leftButton ? 0.8f : 0));
}

void DrawFrame(const Rect& rect, float thickness, Color color) {
    Gui::Fill({rect.x, rect.y, rect.width, thickness}, color);
    Gui::Fill({rect.x, rect.MaxY() - thickness, rect.width, thickness}, color);
    // The sides stop short of the top and bottom strips, so no corner is painted twice and a
    // translucent colour stays even. A 48 high frame of thickness 2 gets sides 44 high.
    Gui::Fill({rect.x, rect.y + thickness, thickness, rect.height - 2 * thickness}, color);
    Gui::Fill({rect.MaxX() - thickness, rect.y + thickness, thickness, rect.height - 2 * thickness}, color);
}

}  // namespace

const std::shared_ptr<Texture>& RoomGui::MousePromptTexture() {
    if (!startMouseIcon) {
        startMouseIcon = Texture::Generate(64, 92, MouseIconPixel);
        startMouseIcon->name = "Left mouse button prompt";
        startMouseIcon->filter = Texture::Filter::Mipmapped;
    }
    return startMouseIcon;
}

GuiStyle RoomGui::PromptStyle(int size) const {
    return {
        .font = room.interfaceFont, .fontSize = size, .alignment = TextAnchor::MiddleCenter, .textColor = kPromptColor};
}

void RoomGui::Draw() {
    if (!room.GameplayInitialized() || PlayGates::StoreBlocks()) {
        return;
    }
    if (room.StartRecoveryRequired()) {
        DrawStartRecovery();
    } else if (PlayGates::MenuOpen()) {
        // Leaving here also skips the unsaved mark below.
        return;
    } else if (room.StartScreenActive() || room.startScreen.Fade() > 0) {
        DrawStartScreen();
    } else {
        // During the tutorial these captions stay away, except while the starter relic is being
        // chosen. The dragon's overlay below has no such conditions: it is drawn with touch input
        // too, and in each pass.
        if (!RodedMobileInput::Enabled() && Gui::IsRepaint() &&
            (!room.TutorialActive() || room.StarterChoiceActive())) {
            DrawPlay();
        }
        if (room.dragon) {
            room.dragon->DrawOverlay();
        }
    }
    if (!RodedMobileInput::Enabled() && Gui::IsRepaint() && !room.StartRecoveryRequired() && !PlayGates::MenuOpen() &&
        RodedSaveStore::WritesFailing()) {
        DrawUnsavedMark();
    }
}

void RoomGui::DrawUnsavedMark() const {
    const Gui::Scope scope;
    Gui::State().depth = kUnsavedMarkDepth;
    const float k = DesktopScale();
    const float width = std::max(kNarrowestUnsavedMark, kUnsavedMarkWidth * k);
    const float margin = kUnsavedMarkMargin * k;
    RodedUnsavedMark::Draw({margin, margin, width, width / RodedUnsavedMark::Ratio}, room.interfaceFont);
}

void RoomGui::DrawStartScreen() {
    const Gui::Scope scope;
    Gui::State().depth = kStartScreenDepth;
    // The prompt goes once the start has succeeded, though the fade may still be running. The fade
    // is painted after it and so lies over it.
    if (!RodedMobileInput::Enabled() && room.StartScreenActive() && !room.startScreen.Succeeded()) {
        DrawStartPrompt();
    }
    if (room.startScreen.Fade() > 0) {
        Gui::Fill(Gui::ScreenRect(), kBlack.WithAlpha(room.startScreen.Fade()));
    }
}

void RoomGui::DrawStartPrompt() {
    const Vector2 screen = Screen::Size();
    const float k = DesktopScale();
    // The icon moves between 158 and 172 scaled units above the bottom edge. Its opacity follows
    // the same swing, from 0.7 to 1, and drops to a steady 0.35 while the room is busy.
    Gui::DrawTexture({screen.x / 2 - 38 * k, screen.y - (165 - 7 * Bob()) * k, 76 * k, 110 * k}, MousePromptTexture(),
                     kStartMouseColor.WithAlpha(room.Busy() ? 0.35f : 0.85f + 0.15f * Bob()));

    const auto line = [&] {
        return fmt::format("ESC  ·  {}  /  {} {}", T("menu2.saves"), T("menu2.slot"), room.SaveSlot());
    };
    // At a scale of 0.5 the size would come to about 12, so 14 is used instead.
    GuiStyle style = PromptStyle(std::max(14, RoundToInt(23 * k)));
    style.alignment = TextAnchor::MiddleRight;
    style.textColor = kSlotLineColor;
    RodedGoldCurrency::Label({screen.x - 530 * k, screen.y - 75 * k, 490 * k, 42 * k},
                             slotLine.Get(line, room.SaveSlot()), style);
}

void RoomGui::DrawPlay() {
    Gui::Fill(Rect::Centered(Screen::Size() / 2, {2, 2}), kCrosshairColor);
    // Prepare is given the font before DrawCaptions makes the first use of the captions.
    RodedReadableUI::Prepare(room.interfaceFont);
    DrawCaptions();
    DrawEconomyDetails();
    if (FirstInteractionHintVisible()) {
        DrawFirstInteractionHint();
    }
    if ((room.player->Working() || room.carrying.CanDropHeldSword()) && room.player->Captured() && room.InPlay() &&
        !room.RunComplete()) {
        DrawAnvilExitHints();
    }
    room.companions.wallet->Draw();
}

void RoomGui::DrawCaptions() const {
    const Vector2 screen = Screen::Size();
    const auto caption = [&](float y, float widthShare, std::string_view text) {
        RodedReadableUI::Caption(screen.x / 2, y, screen.x * widthShare, text);
    };
    // A sword in view is named only while the room is idle, whereas the held sword below is named
    // regardless.
    if (const OrnakSword* sword = room.targeting.SwordInView(); sword && room.Idle()) {
        caption(screen.y * 0.68f, 0.7f, sword->DisplayLabel());
    }
    caption(screen.y * 0.12f, 0.74f, room.Notice());
    if (const OrnakSword* sword = room.Held()) {
        caption(screen.y - 66 * RodedReadableUI::Scale(), 0.65f, sword->DisplayLabel());
    }
    if (!room.player->Captured() && !room.RunComplete()) {
        caption(screen.y * 0.58f, 0.7f, T(kClickToTakeControl));
    }
}

void RoomGui::DrawEconomyDetails() {
    if (!room.dragon && room.Campaign().finished && room.Campaign().won) {
        DrawVictoryBanner();
    }
    const OrnakFirstPerson& player = *room.player;
    // A completed run ends here, after the banner, so neither the strip nor the details appear
    // beneath it.
    if (!player.Enabled() || room.RunComplete()) {
        return;
    }
    // At the anvil the strip takes the place of the details; the two are not drawn together.
    if (player.Working()) {
        strip.Draw();
    } else if (!room.Busy() && !player.actionLocked) {
        details.Draw();
    }
}

void RoomGui::DrawVictoryBanner() const {
    const Vector2 screen = Screen::Size();
    const Rect banner{screen.x * 0.2f, screen.y * 0.25f, screen.x * 0.6f, 150};
    Gui::Fill(banner, kBannerColor);
    RodedGoldCurrency::Label(banner, RodedLocalization::F("template.victory", room.Campaign().highestOfferedGrade),
                             PromptStyle(22));
}

bool RoomGui::FirstInteractionHintVisible() const {
    const RodedCampaign& run = room.Campaign();
    // Zero means nothing is in focus. It has to be ruled out by itself, because a zero bit would
    // pass the mask test as not yet used. With a mask of 5, bit 2 still shows the hint and bit 4
    // does not.
    const int bit = room.targeting.FocusedInteractionBit();
    return run.round == 1 && bit != 0 && (run.firstInteractionMask & bit) == 0 && room.PlayerAtLeisure() &&
           !room.player->actionLocked && room.targeting.OutlineTarget();
}

void RoomGui::DrawFirstInteractionHint() const {
    const Gui::Scope scope;
    // The rectangles below are in the units of this canvas, so it must be set before they are
    // drawn.
    const Vector2 canvas = UseDesktopCanvas();
    const Rect key{canvas.x / 2 - 24, canvas.y * 0.57f + 6 * Bob(), 48, 48};
    DrawFrame(key, 2, kPromptColor.WithAlpha(0.85f));
    Gui::Label(key, "E", PromptStyle(29));
}

void RoomGui::DrawAnvilExitHints() {
    const Gui::Scope scope;
    const Vector2 canvas = UseDesktopCanvas();
    const bool atAnvil = room.player->Working();
    const float x = canvas.x - 324;
    // Two rows at the anvil, one when carrying. The backing starts 8 higher and is 78 or 40 tall,
    // so in both cases it ends 6 above the bottom of the canvas.
    const float y = canvas.y - (atAnvil ? 76.0f : 38.0f);
    const GuiStyle hint{
        .font = room.interfaceFont, .fontSize = 18, .alignment = TextAnchor::MiddleLeft, .textColor = kExitHintColor};

    Gui::Fill({x - 9, y - 8, 314, atAnvil ? 78.0f : 40.0f}, kExitBackingColor);
    // Mirrored, the icon shows the right button.
    Gui::DrawTexturePart({x, y - 1, 21, 30}, MousePromptTexture(), {1, 0, -1, 1}, kExitHintColor);
    Gui::Label({x + 32, y - 2, 264, 34}, T(atAnvil ? "anvil.leave_empty" : "carry.drop"), hint);
    if (atAnvil) {
        const Rect key{x - 1, y + 39, 25, 25};
        GuiStyle letter = PromptStyle(21);
        letter.fontStyle = FontStyle::Bold;
        letter.textColor = kExitHintColor;
        // The light fill shows as a border 2 wide once the dark face is laid over it.
        Gui::Fill(key, kExitHintColor);
        Gui::Fill(key.Inset(2, 2), kKeyFaceColor);
        Gui::Label(key, "E", letter);
        Gui::Label({x + 32, y + 34, 264, 34}, T("anvil.leave_held"), hint);
    }
}

}  // namespace Quorvane
