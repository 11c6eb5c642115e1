/*
 * Keeps the paper in step with the deck. Update passes the room's campaign to Refresh, where Read
 * gathers the decks, relics and language into one Contents value; only when that differs from the
 * last one drawn are the labels, marker, rows and notes written again. Two decks are compared
 * throughout, `common` for the run alone and `current` with the sword on the anvil, so the drawing
 * can tell which changes are the sword's own.
 */
#include "visuals/board/ticket_paper.h"

#include <numeric>

#include "engine/core/strings/number_format.h"
#include "engine/text/world_text.h"
#include "localization/localization.h"
#include "model/rules/enhancement_balance.h"
#include "model/run/campaign.h"
#include "sword/sword.h"
#include "visuals/board/board_parts.h"
#include "widgets/outcome_colors.h"
#include "workshop/workshop.h"

namespace Quorvane {
namespace {

using namespace BoardParts;
using RodedLocalization::F;
using RodedLocalization::T;

constexpr std::string_view kHeadingName = "추 첨 표";
constexpr std::string_view kLegendName = "× 지움    + 추가";
constexpr std::string_view kBreakWeight = "ui.8becf7224b";

constexpr int kSlotsPerLine = 16;
constexpr float kFirstTicketX = -0.285f;
constexpr float kTicketStep = 0.047f;
constexpr float kTicketDepth = -0.009f;
constexpr float kLineOffset = 0.0175f;

constexpr float kMarkerSize = 0.0064f;
constexpr float kMarkerMargin = 0.025f;
constexpr float kMarkerEndX = 0.5f;
constexpr float kNarrowestMarker = 0.04f;
constexpr float kNoteWidth = 1.08f;

Handle<RodedTicketPaper> active;

Transform* At(const std::vector<Handle<Transform>>& marks, std::size_t index) {
    return index < marks.size() ? marks[index].Get() : nullptr;
}

// Slot 17 of row 1 in two lines: x is -0.285 + 0.047 * 1 = -0.238, and y is 0.0965 - 0.0175 =
// 0.079. In a single line slots from 16 on would lie over the first ones, but DrawTickets hides
// them then.
Vector3 TicketPosition(int row, int slot, bool twoLines) {
    const float offset = slot < kSlotsPerLine ? kLineOffset : -kLineOffset;
    return {kFirstTicketX + kTicketStep * static_cast<float>(slot % kSlotsPerLine),
            RodedTicketPaper::BlueGoldRowCenter(row) + (twoLines ? offset : 0), kTicketDepth};
}

void UseSwordInk(const Transform* mark, bool used) {
    if (!mark) {
        return;
    }
    mark->Owner().ForEachComponentInChildren<Renderer>(Search::IncludeInactive, [&](Renderer& renderer) {
        // Clearing first takes off the ink of an earlier sword; without it a mark would stay
        // tinted after that sword has left.
        renderer.Properties().Clear();
        if (used) {
            renderer.Properties().SetColor("_BaseColor", RodedTicketPaper::SwordInk);
        }
    });
}

// The column is narrow, so a label of two words takes two lines.
std::string RowLabel(int row) {
    std::string label = RodedEnhancementBalance::Label(static_cast<RodedOutcome>(row));
    std::ranges::replace(label, ' ', '\n');
    return label;
}

}  // namespace

RodedTicketPaper* RodedTicketPaper::Active() {
    return active.Get();
}

void RodedTicketPaper::OnCreate() {
    // Must come before the first Refresh, whose writes would otherwise be captured as the authored
    // look.
    authoredLayout.CaptureHierarchy(GetTransform());
    heading = ChildText(kHeadingName);
    legend = ChildText(kLegendName);
    if (heading) {
        currentSword = &CreateWorldText("Current sword marker", &GetTransform());
        currentSword->fontSize = currentSwordFontSize > 0 ? currentSwordFontSize : heading->fontSize;
        currentSword->fontStyle = FontStyle::Bold;
        currentSword->color = currentSwordTextColor;
    }
}

WorldText* RodedTicketPaper::ChildText(std::string_view name) const {
    const Transform* child = GetTransform().Find(name);
    return child ? child->Owner().GetComponent<WorldText>() : nullptr;
}

void RodedTicketPaper::OnEnable() {
    active = this;
    RodedCodexOutcomeColors::SetRowLabels(rowLabels);
}

void RodedTicketPaper::OnDisable() {
    // If another paper was enabled in the meantime, `active` is that one, and its row labels must
    // stay registered.
    if (active == this) {
        active = nullptr;
        RodedCodexOutcomeColors::SetRowLabels({});
    }
}

void RodedTicketPaper::Update() {
    if (room) {
        Refresh(room->Campaign());
    }
}

void RodedTicketPaper::Refresh(const RodedCampaign& run) {
    const Contents contents = Read(run);
    // `drawn` is empty at first, so the first call always draws. Anything new that affects the
    // drawing must go into Contents, or it will not show until something else changes.
    if (std::exchange(drawn, contents) == contents) {
        return;
    }
    // ShowContext measures the heading, so the labels have to be written and fitted before it.
    WriteLabels();
    ShowContext(contents.hasSword);
    for (std::size_t row = 0; row < kOutcomeCount; ++row) {
        DrawTotal(row, contents);
        DrawTickets(row, contents);
    }
    WriteNotes(contents);
}

RodedTicketPaper::Contents RodedTicketPaper::Read(const RodedCampaign& run) const {
    const OrnakSword* sword = room ? room->OnAnvil() : nullptr;
    Contents contents{.hasSword = sword && !sword->broken && sword->place == SwordState::Place::Anvil,
                      .sealed = run.Owns("seal"),
                      .grudge = run.Owns("grudge") ? run.grudgeTickets : 0,
                      .language = RodedLocalization::Version()};
    RodedEconomy::FillDeck(run, contents.common);
    // Without a room `hasSword` is false, and the `&&` then keeps InFever from being called on it.
    RodedEconomy::FillTicketDeck(contents.hasSword ? sword : nullptr, run, contents.hasSword && room->InFever(),
                                 contents.current);
    return contents;
}

void RodedTicketPaper::WriteLabels() const {
    Write(heading.Get(), T("ui.label.ticket_paper"));
    RestoreLabel(heading.Get(), 0.34f, 0.0073f);
    for (int row = 0; const Handle<WorldText> label : rowLabels) {
        Write(label.Get(), RowLabel(row++));
        RestoreLabel(label.Get(), 0.205f, 0.0055f);
    }
    Write(removeLegend.Get(), T("ticket.remove"));
    Write(addLegend.Get(), T("ticket.add"));
    for (const Handle<WorldText> text : {removeLegend, addLegend}) {
        RestoreLabel(text.Get(), 0.13f, 0.0028f);
    }
}

void RodedTicketPaper::RestoreLabel(WorldText* text, float width, float fallbackSize) const {
    // Restoring before fitting starts from the authored layout, so one redraw does not build on
    // the fit of the one before.
    if (blueGoldLayout) {
        authoredLayout.Restore(text, false);
        authoredLayout.FitWidth(text, width, fallbackSize);
    }
}

void RodedTicketPaper::ShowContext(bool hasSword) const {
    Show(currentSword.Get(), hasSword);
    if (!currentSword || !heading || !hasSword) {
        return;
    }
    const Transform& anchor = heading->GetTransform();
    const Vector3 start =
        anchor.LocalPosition() + kRight * (heading->LocalBounds().Max().x * anchor.LocalScale().x + kMarkerMargin);
    const float end = (legend ? legend->GetTransform().LocalPosition().x : kMarkerEndX) - kMarkerMargin;
    currentSword->font = heading->font;
    currentSword->SetMaterial(heading->GetMaterial());
    currentSword->text = T("ticket.current_sword");
    PlaceText(currentSword.Get(), start, TextAnchor::MiddleLeft, currentSwordTextScale * kMarkerSize);
    // A long heading can leave little or no room: from 0.46 to 0.475 is 0.015, which is raised to
    // 0.04 so that the width is never negative.
    currentSword->ShrinkToWidth(std::max(end - start.x, kNarrowestMarker));
}

void RodedTicketPaper::DrawTotal(std::size_t row, const Contents& contents) const {
    WorldText* total = totals[row].Get();
    if (const RodedAuthoredTextLayout::Style* authored = authoredLayout.TryGet(total)) {
        const bool bySword = contents.hasSword && contents.current[row] != contents.common[row];
        Write(total, FormatFixed(contents.current[row], 0), bySword ? SwordInk : authored->color);
        RestoreLabel(total, 0.105f, 0.0052f);
    }
}

void RodedTicketPaper::DrawTickets(std::size_t row, const Contents& contents) const {
    const double current = contents.current[row];
    const double common = contents.common[row];
    // With a Baseline of 9, common 7 and current 5, nine tickets show and slots 5 to 8 are
    // crossed: 5 and 6 in sword ink, 7 and 8 as the run's own loss. With common 11 and current 10,
    // eleven show: slot 9 is an addition of the run, and slot 10 is crossed in sword ink.
    const double marks = std::max({Baseline[row], common, current});
    for (int slot = 0; slot < kSlotsPerRow; ++slot) {
        const std::size_t index = row * kSlotsPerRow + static_cast<std::size_t>(slot);
        Transform* ticket = At(tickets, index);
        // A fraction counts as a whole ticket, as 4.5 shows slots 0 to 4. A weight above 32 runs
        // out of slots, and only the figures tell the rest.
        Show(ticket, slot < marks);
        if (ticket && blueGoldLayout) {
            ticket->SetLocalPose({TicketPosition(static_cast<int>(row), slot, marks > kSlotsPerLine), {}});
        }

        const Transform* cross = At(crosses, index);
        Show(cross, slot >= current && slot < std::max(Baseline[row], common));
        UseSwordInk(cross, contents.hasSword && slot >= current && slot < common);

        const Transform* addition = At(additions, index);
        Show(addition, slot < current && slot >= std::min(Baseline[row], common));
        UseSwordInk(addition ? addition->Find("Green wash") : nullptr,
                    contents.hasSword && slot >= common && slot < current);
    }
}

void RodedTicketPaper::WriteNotes(const Contents& contents) const {
    const double total = std::accumulate(contents.current.begin(), contents.current.end(), 0.0);
    Write(summary.Get(), F("template.ticket_total", FormatFixed(total, 0)));

    std::string note = contents.sealed ? T(kBreakWeight) + "0.9" : "";
    if (contents.grudge > 0) {
        note += (note.empty() ? "" : "  ·  ") + F("template.ticket_paper", contents.grudge);
    }
    // Written even when empty, so that the note goes once the relics behind it are gone.
    Write(weight.Get(), note);
    RestoreLabel(weight.Get(), kNoteWidth, 0.0028f);
}

}  // namespace Quorvane
