/*
 * Decides in each frame which touch controls and panels are shown and where, and answers questions
 * about them for the touch input. PrepareLayout fills `layout` at most once a frame; the painter,
 * the hit tests and the regions all read that one copy. It works in canvas units with y down, and
 * ToLogical and ToScreen convert to and from screen points with y up. Initialize has to run first:
 * until it has set `room`, the HUD stays hidden.
 */
#include "interface/hud/mobile_hud.h"

#include "dragon/dragon_tribute.h"
#include "dragon/opening/opening_tutorial.h"
#include "engine/core/strings/utf8.h"
#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/scene/scene_object.h"
#include "model/save/save_store.h"
#include "platform/ads/ad_rewards.h"
#include "widgets/text/fonts.h"
#include "widgets/touch/mobile_gui.h"
#include "widgets/touch/mobile_input.h"
#include "widgets/touch/mobile_notice_layout.h"
#include "widgets/wooden_gui.h"
#include "workshop/first_person.h"
#include "workshop/play_gates.h"
#include "workshop/touch_view_model.h"
#include "workshop/workshop.h"

namespace Quorvane {
namespace {

using Action = RodedMobileAction;

// From the top right corner.
constexpr Rect kSettingsButton{-92, 16, 64, 76};
// The top buttons stand 16 units apart. On a canvas 960 wide, this one runs from 780 to 852 and
// the settings button starts at 868.
constexpr Rect kPassButton{-180, 16, 72, 76};
constexpr Rect kGiftButton{-268, 16, 72, 76};

// From the bottom right corner.
constexpr Rect kPrimaryButton{-184, -95, 156, 61};
// The side buttons and the primary one share a right edge, 28 units from the canvas's.
constexpr Rect kLowerSideButton{-138, -168, 110, 48};
constexpr Rect kUpperSideButton{-138, -238, 110, 48};

// From the bottom left corner.
constexpr Rect kLeftButton{28, -94, 156, 61};
// Larger than the stick's disc, which has a radius of 64 round (110, height - 108), so a thumb may
// land beside it.
constexpr Rect kMoveRegion{20, -216, 220, 196};

// From the middle of the bottom edge.
constexpr Rect kStartButton{-124, -112, 248, 82};
constexpr Rect kStartHint{-240, -180, 480, 62};
// Where the anvil board ends, as a share of the height, in the view of a player at the anvil.
constexpr float kBoardFoot = 0.505f;
// The row is symmetrical about the middle, with 8 units between its buttons.
constexpr Rect kPreviousUseButton{-200, -89, 88, 64};
constexpr Rect kUseButton{-104, -94, 208, 74};
constexpr Rect kNextUseButton{112, -89, 88, 64};

constexpr float kLookFromLeft = 0.38f;
constexpr float kLookFromTop = 76;

constexpr float kWidestStatus = 560;
constexpr float kStatusSideRoom = 360;
constexpr float kHintWidth = 432;
constexpr float kHintGap = 125;
constexpr float kLowHintGap = 20;

// The lines that a hint will take, judged by its number of characters. Tags take no room.
int CountHintLines(std::string_view hint) {
    // An estimate, since real glyph widths and word breaks are not considered. With 46 to a line,
    // a text of 60 characters wraps at the 47th and counts as 2 lines; an empty one counts as 1.
    const int perLine = RodedLocalization::UsesCjk() ? 25 : 46;
    int lines = 1;
    int column = 0;
    bool inTag = false;
    while (!hint.empty()) {
        const char32_t character = Utf8::Take(hint);
        if (inTag || character == U'<') {
            // Stays true until the closing bracket, which is itself not counted.
            inTag = character != U'>';
        } else if (character == U'\n' || ++column > perLine) {
            ++lines;
            // A wrapped character already stands on the new line, so the column restarts at 1;
            // after a line feed it restarts at 0.
            column = character == U'\n' ? 0 : 1;
        }
    }
    return lines;
}

const RodedOpeningTutorial& OpeningOf(const Workshop& room) {
    // The component has to be there, so callers ask only while the tutorial is active.
    return *Handle(room.Owner().GetComponent<RodedOpeningTutorial>());
}

}  // namespace

void RodedMobileHUD::Initialize(Workshop& owner) {
    room = &owner;
    // May find nothing, which ResultVisible allows for.
    dragon = FindComponent<RodedDragonTribute>();
    input = &Owner().GetOrAddComponent<RodedMobileInput>();
    input->Bind(*this);
    RodedWoodenGUI::Warmup();
}

void RodedMobileHUD::OnDisable() {
    RodedMobileInput::Clear();
}

bool RodedMobileHUD::StoreBlocks() const {
    return PlayGates::StoreBlocks();
}

bool RodedMobileHUD::RewardDialogBlocks() const {
    return PlayGates::RewardDialogBlocks();
}

bool RodedMobileHUD::ResultVisible() const {
    return dragon && dragon->ResultVisible();
}

// The first match wins, so an open menu hides the fact that a result is showing too. Anything but
// None hides the HUD.
TouchSurface::Cover RodedMobileHUD::CurrentCover() const {
    if (PlayGates::MenuOpen()) {
        return Cover::Menu;
    }
    if (ResultVisible()) {
        return Cover::Result;
    }
    return PlayGates::InputTaken() || (room && room->StartRecoveryRequired()) ? Cover::Other : Cover::None;
}

bool RodedMobileHUD::CanMove() const {
    return room && room->Touch().MobileCanMove();
}

bool RodedMobileHUD::CanLook() const {
    return room && room->Touch().MobileCanLook();
}

void RodedMobileHUD::CapturePlayer() {
    if (room) {
        room->player->Capture();
    }
}

// Asks afresh on every call, whereas layout.visible keeps the answer from when the frame's layout
// was made. The room is tested first because the next test uses it.
bool RodedMobileHUD::Visible() const {
    return room && room->GameplayInitialized() && RodedMobileInput::Enabled() && !StoreBlocks() &&
           !RewardDialogBlocks() && CurrentCover() == Cover::None;
}

// Boils down to one number the screen's shape and the state of play, so that a change in any of
// them shows as a different number, barring a rare collision. The room must not be null.
int RodedMobileHUD::Situation() const {
    std::size_t hash = 0;
    const auto mix = [&]<class... Facts>(const Facts&... facts) {
        ((hash = hash * 397 + std::hash<Facts>{}(facts)), ...);
    };
    const Rect safe = Screen::SafeArea();
    mix(Screen::Width(), Screen::Height(), safe.x, safe.y, safe.width, safe.height);
    mix(CurrentCover(), PlayGates::RewardDialogOpen(), room->StartScreenActive(), room->TutorialActive(),
        room->StarterChoiceActive(), room->player->Working(), room->Touch().RewindGiftVisible());
    if (room->TutorialActive()) {
        mix(OpeningOf(*room).dialogue.Choosing(), OpeningOf(*room).Stage());
    }
    // The shift binds tighter than the exclusive or, so the upper half is folded into the lower
    // before the cast drops it.
    return static_cast<int>(hash ^ hash >> 32);
}

void RodedMobileHUD::PrepareLayout() {
    // Stores the current frame and compares it with the stored one in a single step. A second call
    // in the same frame returns here, so later changes show in the next frame.
    if (std::exchange(layoutFrame, Time::Frame()) == Time::Frame()) {
        return;
    }
    // Cleared before the test for visibility, so that a hidden HUD leaves no buttons to hit and no
    // panels in the way.
    layout.buttons.clear();
    layout.status.text.clear();
    layout.hint.text.clear();
    layout.showStick = layout.showCrosshair = false;
    layout.visible = Visible();
    layout.showUnsavedMark = RodedSaveStore::WritesFailing();
    // Updated even while the HUD is hidden, as the cover that hides it is part of the situation.
    inputContext = room ? Situation() : -1;
    if (!layout.visible) {
        return;
    }
    const Rect safe = RodedMobileGUI::SafeRect();
    const float scale = RodedMobileNoticeLayout::Scale(safe);
    // With a scale of 2, a safe area of 2400 by 1080 pixels gives a canvas of 1200 by 540. If that
    // area starts at (100, 0), the canvas point (10, 10) lies at (120, 20).
    layout.canvas = GuiTransform::Scaled(scale, safe.Position());
    layout.size = safe.Size() / scale;
    layout.onStartScreen = room->StartScreenActive();
    layout.overOpening = room->TutorialActive();

    // Present in all three layouts, and first in the list, so whatever overlaps it lies on top.
    layout.buttons.push_back({layout.TopRight(kSettingsButton), Action::Menu, MobileText("设置", "Settings")});
    if (layout.onStartScreen) {
        LayOutStartScreen();
    } else if (layout.overOpening && !room->StarterChoiceActive()) {
        LayOutOpening();
    } else {
        LayOutPlay();
    }
}

void RodedMobileHUD::LayOutStartScreen() {
    TouchViewModel& model = room->Touch();
    // Hung from the foot of the board, the invitation leaves the sword on the anvil to be seen.
    layout.hint.rect = {(layout.size.x - kStartHint.width) / 2, layout.size.y * kBoardFoot, kStartHint.width,
                        kStartHint.height};
    layout.hint.text = model.MobileHint();
    layout.buttons.push_back({layout.BottomCenter(kStartButton), Action::Primary, MobileText("开始游戏", "Start game"),
                              model.MobilePrimaryAvailable(), true});
}

void RodedMobileHUD::LayOutOpening() {
    const RodedOpeningTutorial& opening = OpeningOf(*room);
    if (opening.CanSkip()) {
        layout.buttons.push_back(
            {layout.BottomLeft(kLeftButton), Action::Skip, MobileText("跳过教程", "Skip tutorial"), true, true});
    }
    // There is nothing to continue while a choice is open. Otherwise the button is shown but
    // dimmed until the dialogue is ready.
    if (!opening.dialogue.Choosing()) {
        layout.buttons.push_back({layout.BottomRight(kPrimaryButton), Action::Continue, MobileText("继续", "Continue"),
                                  opening.dialogue.Ready(), true});
    }
}

void RodedMobileHUD::LayOutPlay() {
    TouchViewModel& model = room->Touch();
    const bool atAnvil = room->player->Working();
    const Rect primary = layout.BottomRight(kPrimaryButton);
    LayOutAdButtons();
    // The reward takes the primary button's place, so only one of the two is ever laid out.
    if (model.MobileAdRewardVisible()) {
        layout.buttons.push_back(
            {primary, Action::AdReward, model.MobileAdRewardLabel(), model.MobileAdRewardAvailable(), true});
    } else if (model.MobilePrimaryVisible()) {
        layout.buttons.push_back({primary, Action::Primary,
                                  atAnvil ? MobileText("锻造", "Zerur") : model.MobilePrimaryLabel(),
                                  model.MobilePrimaryAvailable(), true});
    }
    // Secondary has two meanings: leaving the anvil when the player is at it, and putting down the
    // sword elsewhere.
    if (atAnvil) {
        LayOutAnvilButtons();
    } else if (model.CanDropHeldSword()) {
        layout.buttons.push_back(
            {layout.BottomRight(kLowerSideButton), Action::Secondary, MobileText("放下武器", "Put down")});
    }
    if (model.MobileShowCancel()) {
        layout.buttons.push_back({layout.BottomRight(kUpperSideButton), Action::Cancel, model.MobileCancelLabel()});
    }
    LayOutPanels();
    layout.showStick = model.MobileCanMove();
    layout.showCrosshair = model.MobileCanLook();
    // The crosshair turns gold for either button, as both act on what is in view.
    layout.aimed = model.MobilePrimaryAvailable() || model.MobileAdRewardAvailable();
}

// Whether a button appears and whether it can be used are separate questions: one that cannot open
// now is still laid out, but dimmed. The gift keeps its place even when the pass is missing.
void RodedMobileHUD::LayOutAdButtons() {
    const TouchViewModel& model = room->Touch();
    if (RodedAdRewards::Available()) {
        layout.buttons.push_back(
            {layout.TopRight(kPassButton), Action::AdPass, MobileText("通行证", "Pass"), room->CanOpenAdPass()});
    }
    if (model.RewindGiftVisible()) {
        layout.buttons.push_back(
            {layout.TopRight(kGiftButton), Action::RewindGift, MobileText("礼包", "Gift"), model.CanOpenRewindGift()});
    }
}

void RodedMobileHUD::LayOutAnvilButtons() {
    TouchViewModel& model = room->Touch();
    // While the room is busy, the buttons that depend on this stay in place but are dimmed, so the
    // row does not jump about.
    const bool free = !room->Busy();
    std::vector<HudLayout::Button>& buttons = layout.buttons;
    buttons.push_back(
        {layout.BottomRight(kUpperSideButton), Action::Secondary, MobileText("离开铁砧", "Leave anvil"), free});
    buttons.push_back({layout.BottomRight(kLowerSideButton), Action::Take, MobileText("拿剑离开", "Take sword"),
                       free && room->OnAnvil()});
    if (model.MobileHasConsumables()) {
        const std::string_view item = model.MobileConsumableLabel();
        // A button holds only a view of its label. The joined text therefore has to live in
        // useLabel, since a temporary string would be gone before the painter reads it.
        const auto label = [&] { return std::string(MobileText("使用 · ", "Use · ")).append(item); };
        buttons.push_back({layout.BottomCenter(kPreviousUseButton), Action::PreviousUse, "‹", free});
        buttons.push_back({layout.BottomCenter(kUseButton), Action::Use, useLabel.Get(label, item), free});
        buttons.push_back({layout.BottomCenter(kNextUseButton), Action::NextUse, "›", free});
    }
    if (model.CanRewind()) {
        buttons.push_back({layout.BottomLeft(kLeftButton), Action::Rewind, MobileText("回溯一锤", "Rewind")});
    }
}

void RodedMobileHUD::LayOutPanels() {
    TouchViewModel& model = room->Touch();
    // On a canvas 960 wide this is 560, centred at x = 200.
    const float width = std::min(layout.size.x - kStatusSideRoom, kWidestStatus);
    float x = (layout.size.x - width) / 2;
    if (model.RewindGiftVisible()) {
        // Moves the status left when the gift button is there, but never past 20. At a width of
        // 960 the gift starts at 692, so x becomes 692 - 16 - 560 = 116.
        x = std::max(20.0f, std::min(x, layout.TopRight(kGiftButton).x - 16 - width));
    }
    layout.status.rect = {x, 16, width, 48};
    layout.status.text = model.MobileStatus();

    layout.hint.text = model.MobileHint();
    // Needs the text set just before. One line would give 53 and is raised to 74, two give 76, and
    // five would give 145 and are cut to 130.
    const float height = Clamp(23 * static_cast<float>(CountHintLines(layout.hint.text)) + 30, 74, 130);
    if (!room->player->Working()) {
        // The lower edge is fixed, so a longer hint grows upward. On a canvas 540 high it ends at
        // 415.
        layout.hint.rect = layout.BottomCenter({-kHintWidth / 2, -kHintGap - height, kHintWidth, height});
    } else if (model.MobileHasConsumables()) {
        // Above the row of consumables the hint would lie on the sword, so it hangs from the foot of the board.
        layout.hint.rect = {(layout.size.x - kHintWidth) / 2, layout.size.y * kBoardFoot, kHintWidth, height};
    } else {
        // With no row to clear, the hint keeps low, below the sword.
        layout.hint.rect = layout.BottomCenter({-kHintWidth / 2, -kLowHintGap - height, kHintWidth, height});
    }
}

Vector2 RodedMobileHUD::ToLogical(Vector2 screenPoint) const {
    // Flips y before undoing the canvas transform; ToScreen does the reverse in the opposite
    // order. With a screen 1080 high, a scale of 2 and no offset, (200, 1000) becomes (200, 80)
    // and then (100, 40).
    return layout.canvas.Inverse().Point({screenPoint.x, Screen::Size().y - screenPoint.y});
}

Vector2 RodedMobileHUD::ToScreen(Vector2 point) const {
    const Vector2 fromTop = layout.canvas.Point(point);
    return {fromTop.x, Screen::Size().y - fromTop.y};
}

std::optional<Vector2> RodedMobileHUD::ButtonScreenPoint(RodedMobileAction action) const {
    // Reads the latest layout without preparing a new one, and gives no value for an action that
    // has no button in it.
    const auto found = std::ranges::find(layout.buttons, action, &HudLayout::Button::action);
    return found == layout.buttons.end() ? std::nullopt : std::optional(ToScreen(found->rect.Center()));
}

std::optional<TouchSurface::ButtonHit> RodedMobileHUD::HitButton(Vector2 point) const {
    // Searches from the end, so that of two overlapping buttons the one painted last is hit. A
    // dimmed button is reported as well, with its availability, and so can swallow the touch.
    const auto top = std::find_if(layout.buttons.rbegin(), layout.buttons.rend(),
                                  [&](const HudLayout::Button& button) { return button.rect.Contains(point); });
    return top == layout.buttons.rend() ? std::nullopt : std::optional(ButtonHit{top->action, top->available});
}

bool RodedMobileHUD::BlocksLook(Vector2 point) const {
    // A hidden HUD and points outside the canvas block looking around, and so do panels that have
    // a text. Buttons are not considered here; HitButton answers for them.
    return !layout.visible || !Rect{0, 0, layout.size.x, layout.size.y}.Contains(point) ||
           layout.status.Covers(point) || layout.hint.Covers(point);
}

Rect RodedMobileHUD::MoveRegion() const {
    return layout.BottomLeft(kMoveRegion);
}

Rect RodedMobileHUD::LookRegion() const {
    // Reaches to the right and bottom edges. On a canvas of 960 by 540 it starts at (364.8, 76)
    // and measures 595.2 by 464.
    return {kLookFromLeft * layout.size.x, kLookFromTop, (1 - kLookFromLeft) * layout.size.x,
            layout.size.y - kLookFromTop};
}

void RodedMobileHUD::OnGui() {
    // Runs for every GUI event, but only the first call in a frame does the work. Painting waits
    // for the repaint event.
    PrepareLayout();
    // A screen may have opened since the layout, earlier in this frame.
    if (Gui::IsRepaint() && layout.visible && Visible()) {
        painter.Draw(layout, *input, room->interfaceFont ? room->interfaceFont : RodedLocalization::UniversalFont());
    }
}

}  // namespace Quorvane
