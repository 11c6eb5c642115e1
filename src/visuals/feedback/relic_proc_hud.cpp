/*
 * Collects relic procs into receipts and shows them a few at a time, newest on top. Enqueue adds a
 * proc to the receipt its relic already has, or queues a new one; Update drops what has expired,
 * reveals one waiting receipt and plays the sounds still owed, in that order. OnGui changes no
 * receipt and draws from the texts that Enqueue prepared. Leaving work at the anvil empties both
 * lists.
 */
#include "visuals/feedback/relic_proc_hud.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/strings/utf8.h"
#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/render/materials/texture.h"
#include "engine/scene/scene_object.h"
#include "localization/localization.h"
#include "model/rules/economy.h"
#include "model/rules/enhancement_balance.h"
#include "sound/audio.h"
#include "visuals/notices/unlock_presentation.h"
#include "widgets/desktop_canvas.h"
#include "widgets/portraits/relic_portrait_cache.h"
#include "widgets/text/gold_currency.h"
#include "widgets/touch/mobile_gui.h"
#include "widgets/touch/mobile_input.h"
#include "widgets/touch/mobile_notice_layout.h"
#include "workshop/first_person.h"
#include "workshop/play_gates.h"

namespace Quorvane {
namespace {

constexpr int kDepth = -5;
constexpr std::size_t kMostVisible = 3;
constexpr float kRowHeight = 166;

constexpr float kLifetime = 1.75f;
constexpr float kShortestShowing = 0.72f;
constexpr float kRevealDelay = 0.1f;
constexpr float kRevealInterval = 0.16f;
constexpr float kSoundInterval = 0.15f;
constexpr float kSoundPatience = 0.16f;

constexpr std::array<Color, 3> kRarityColors{{{0.92f, 0.76f, 0.44f}, {0.75f, 0.85f, 0.78f}, {0.88f, 0.7f, 0.98f}}};
constexpr Color kCountColor{0.93f, 0.89f, 0.78f, 0.9f};
constexpr Color kMobileTextColor = Color::FromBytes(242, 236, 217);

bool IsOneOf(std::string_view id, std::initializer_list<std::string_view> ids) {
    return std::ranges::count(ids, id) > 0;
}

// The gain is the receipt's running total and not the latest proc's, so coins of 5 and 7 read as
// 12. A money relic that has gained nothing falls through to the proc's own text.
std::string CalculateEffect(const RodedProc& latest, double gain) {
    if (gain > 0 && IsOneOf(latest.item, {"coin", "mold", "bell", "knot", "shard"})) {
        return "+" + RodedEnhancementBalance::Money(gain) + " G";
    }
    if (latest.item == "star") {
        return RodedLocalization::T("ui.break_risk");
    }
    return IsOneOf(latest.item, {"still", "hold", "echo"}) ? RodedLocalization::T("ui.fa1aeace32") : latest.text;
}

Color SootPixel(int column, int row) {
    // Alpha rises from zero over 18 pixels on the left, 9 on the right and 4 at top and bottom.
    // The 95 and 23 are the last column and row of the 96 by 24 texture, so a change of its size
    // must change them too.
    const auto x = static_cast<float>(column);
    const auto y = static_cast<float>(row);
    const float edges = SmoothStep(0.25f * std::min(y, 23 - y)) * SmoothStep(x / 18) * SmoothStep((95 - x) / 9);
    return {0.025f, 0.023f, 0.018f, 0.79f * edges * (0.87f + 0.13f * PerlinNoise(0.6f * x, 0.9f * y))};
}

int EffectSize(std::string_view effect) {
    // Counted with Utf8::Length and not in bytes, so that accented or non-Latin text is not taken
    // for longer than it is. Eleven characters give 42, twelve to sixteen 32, and more 27.
    const int length = Utf8::Length(effect);
    return length < 12 ? 42 : (length <= 16 ? 32 : 27);
}

}  // namespace

void RodedRelicProcHUD::Initialize(Workshop& owner) {
    room = &owner;
    RodedRelicPortraitCache::Attach(Owner());
    soot = Texture::Generate(96, 24, SootPixel);
}

void RodedRelicProcHUD::Enqueue(const RodedProc& proc) {
    const RodedItemDefinition* item = RodedEconomy::Item(proc.item);
    if (!item) {
        return;
    }
    // The reference points into one of the two vectors, so nothing may be added to or removed from
    // them before the last use below.
    Receipt& receipt = ReceiptFor(*item);
    ++receipt.count;
    // Only rises count: a proc that goes from 10 to 7 adds 0 and does not lower the total.
    receipt.gain += std::max(0.0, proc.after - proc.before);
    receipt.secondaryItem = proc.secondaryItem;
    receipt.soundOwed = true;
    // A little ahead of now: a waiting receipt is not revealed before this moment, and the sound
    // of a visible one waits for it too.
    receipt.pulse = Time::UnscaledNow() + kRevealDelay;
    // This matters for a receipt already on show, which lives on. A waiting one gets a fresh
    // expiry when it is revealed.
    receipt.expires = Time::UnscaledNow() + kLifetime;
    // Needs the gain already summed, and the mobile text below needs both this and the count text,
    // so the order matters.
    receipt.effect = CalculateEffect(proc, receipt.gain);
    receipt.countText = receipt.count > 1 ? fmt::format("×{}", receipt.count) : "";
    receipt.mobileText = receipt.count > 1 ? receipt.effect + " " + receipt.countText : receipt.effect;
}

RodedRelicProcHUD::Receipt& RodedRelicProcHUD::ReceiptFor(const RodedItemDefinition& item) {
    // Items are matched by address. A receipt past its expiry but not yet erased does not match,
    // or the proc would be added to one that the next Update removes.
    const auto showing = std::ranges::find_if(
        visible, [&](const Receipt& each) { return each.item == &item && Time::UnscaledNow() < each.expires; });
    if (showing != visible.end()) {
        return *showing;
    }
    const auto waiting = std::ranges::find(pending, &item, &Receipt::item);
    return waiting != pending.end() ? *waiting : pending.emplace_back(Receipt{&item});
}

void RodedRelicProcHUD::Clear() {
    visible.clear();
    pending.clear();
    // With the intervals reset, the first receipt after a clear waits only for its own delay.
    nextReveal = nextSound = 0;
}

// The room is tested first because Update can run before Initialize.
bool RodedRelicProcHUD::AtWork() const {
    return room && room->player->Working() && !room->RunComplete();
}

bool RodedRelicProcHUD::RailReserved() const {
    const auto* notices = Owner().GetComponent<RodedUnlockPresentation>();
    return notices && notices->OccupiesMobileNoticeRail();
}

void RodedRelicProcHUD::Update() {
    if (!AtWork()) {
        Clear();
    } else if (RailReserved()) {
        // Moving the expiry by the frame's own length keeps the remaining life constant: 0.5 s
        // left stays 0.5 s for as long as the rail is taken. Nothing is revealed and no sound is
        // played meanwhile.
        for (Receipt& receipt : visible) {
            receipt.expires += Time::UnscaledDelta();
        }
    } else {
        // Expired receipts go first, so that a freed place can be filled in the same frame.
        std::erase_if(visible, [](const Receipt& receipt) { return Time::UnscaledNow() >= receipt.expires; });
        RevealNext();
        PlayOwedSounds();
    }
}

void RodedRelicProcHUD::RevealNext() {
    const float now = Time::UnscaledNow();
    const bool full = visible.size() == kMostVisible;
    // One receipt at most per call. With three showing, the last is the oldest, and it gives way
    // once it has had 0.72 s. That is counted from its reveal, so a later bump does not protect
    // it.
    if (pending.empty() || now < nextReveal || now < pending.front().pulse ||
        (full && now - visible.back().born < kShortestShowing)) {
        return;
    }
    if (full) {
        visible.pop_back();
    }
    Receipt& receipt = *visible.insert(visible.begin(), std::move(pending.front()));
    pending.erase(pending.begin());
    // The time spent waiting costs no life, and the slide and sound start from now. Three receipts
    // queued together at 0 appear at about 0.1, 0.26 and 0.42 s.
    receipt.born = receipt.pulse = now;
    receipt.expires = now + kLifetime;
    nextReveal = now + kRevealInterval;
}

void RodedRelicProcHUD::PlayOwedSounds() {
    const float now = Time::UnscaledNow();
    for (Receipt& receipt : visible) {
        if (receipt.soundOwed && now >= receipt.pulse && now >= nextSound && room->sound) {
            // The last argument grows with repeats: 0 for the first proc, 1 for the second, 2 from
            // the third on.
            room->sound->PlayRelicProc(receipt.item->LocalizedName(), std::min(receipt.count - 1, 2));
            receipt.soundOwed = false;
            nextSound = now + kSoundInterval;
        }
        // A sound that has not had its turn within 0.16 s of the pulse is given up, so that it
        // does not trail behind the picture. A pulse still ahead keeps its sound owed.
        receipt.soundOwed &= now <= receipt.pulse + kSoundPatience;
    }
}

void RodedRelicProcHUD::OnGui() {
    if (visible.empty() || !Gui::IsRepaint() || !AtWork() || PlayGates::MenuOpen()) {
        return;
    }
    Gui::State().depth = kDepth;
    if (!RodedMobileInput::Enabled()) {
        // Measured back from the right edge in scaled units: at a scale of 2 the column starts 940
        // pixels from it.
        const Vector2 corner{Screen::Size().x - 470 * DesktopScale(), 0.425f * Screen::Size().y};
        Gui::State().transform = GuiTransform::Scaled(DesktopScale(), corner);
        for (std::size_t row = 0; row < visible.size(); ++row) {
            DrawReceipt(visible[row], kRowHeight * static_cast<float>(row));
        }
    } else if (!PlayGates::AnyBlocks() && !room->TutorialActive() && !RailReserved()) {
        Gui::State().transform = RodedMobileNoticeLayout::Matrix();
        for (int row = 0; row < VisibleCount(); ++row) {
            DrawMobileReceipt(visible[row], RodedMobileNoticeLayout::Proc(row));
        }
    }
}

void RodedRelicProcHUD::DrawReceipt(const Receipt& receipt, float y) const {
    const float since = std::max(0.0f, Time::UnscaledNow() - receipt.pulse);
    // Slides in over 0.13 s and slows as it arrives: 48 units off at first, 12 at half time, then
    // 0.
    const float x = 48 * std::pow(1 - Clamp01(since / 0.13f), 2.0f);
    // One damped swell of 0.24 s. Halfway through it is about 0.24, which takes the portrait from
    // 164 to some 172.5 units; afterwards it is zero.
    const float bump = std::exp(-12 * since) * std::sin(kPi * std::min(1.0f, since / 0.24f));
    // Full strength until the last 0.3 s.
    Gui::State().color = kWhite.WithAlpha(Clamp01((receipt.expires - Time::UnscaledNow()) / 0.3f));

    const float side = 164 * (1 + 0.22f * bump);
    Gui::DrawTexture({x + 65, y + 24, 385, 104}, soot, kWhite.WithAlpha(0.72f));
    Gui::DrawFitted(Rect::Centered({x + 76, y + 75 - 5 * bump}, {side, side}),
                    RodedRelicPortraitCache::Get(receipt.item->id));
    Gui::DrawFitted({x + 110, y + 91, 46, 46}, RodedRelicPortraitCache::Get(receipt.secondaryItem));

    const Rect line{x + 166, y + 38, 290, 82};
    GuiStyle style{.font = room->interfaceFont,
                   .fontStyle = FontStyle::Bold,
                   .alignment = TextAnchor::MiddleLeft,
                   .textColor = kBlack.WithAlpha(0.9f)};
    const int wanted = RoundToInt(static_cast<float>(EffectSize(receipt.effect)) * (1 + 0.12f * bump));
    style.fontSize = RodedMobileGUI::FitText(style, receipt.effect, line.Size(), wanted, 18, false);
    // The dark copy goes first, so that the coloured text covers it and leaves a shadow at the
    // lower right.
    RodedGoldCurrency::Label(line.Moved(2, 3), receipt.effect, style);
    // The clamp keeps a rarity outside the table from reading past its three colours.
    style.textColor = kRarityColors[Clamp(receipt.item->rarity, 0, 2)];
    RodedGoldCurrency::Label(line, receipt.effect, style);

    style.fontSize = 23;
    style.alignment = TextAnchor::MiddleRight;
    style.wordWrap = false;
    style.textColor = kCountColor;
    Gui::Label({x + 102, y + 116, 56, 32}, receipt.countText, style);
}

// A mobile row stands still: it neither slides, bumps nor fades. The count is part of its text, as
// the row has no corner for it.
void RodedRelicProcHUD::DrawMobileReceipt(const Receipt& receipt, const Rect& row) const {
    const float middle = row.Center().y;
    RodedMobileNoticeLayout::Background(row);
    Gui::DrawFitted({row.x + 5, middle - 14, 28, 28}, RodedRelicPortraitCache::Get(receipt.item->id));
    Gui::DrawFitted({row.x + 24, middle + 4, 12, 12}, RodedRelicPortraitCache::Get(receipt.secondaryItem));

    const Rect line{row.x + 39, row.y + 3, row.width - 44, row.height - 6};
    GuiStyle style{.font = room->interfaceFont,
                   .fontStyle = FontStyle::Bold,
                   .alignment = TextAnchor::MiddleLeft,
                   .textColor = kMobileTextColor};
    style.fontSize = RodedMobileGUI::FitText(style, receipt.mobileText, line.Size(), 15, 12, false);
    RodedGoldCurrency::Label(line, receipt.mobileText, style);
}

}  // namespace Quorvane
