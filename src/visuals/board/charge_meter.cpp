/*
 * Drives the row of pegs and the text beside them from a sword's effects or from a timed
 * demonstration. Show redraws both from the effects and the clock, and UpdateDemo does the same
 * from the time since BeginDemo. Both write to the same pegs and to the board's `streakText`, so
 * the caller has to choose one of them in a frame. The demonstration borrows the text and gives
 * back its words and colour at the end. MakePegs must come first, since painting skips pegs that
 * do not exist.
 */
#include "visuals/board/charge_meter.h"

#include <fmt/core.h>

#include "engine/core/strings/number_format.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/text/world_text.h"
#include "look/visual_registration.h"
#include "model/rules/fever.h"
#include "visuals/board/anvil_display.h"
#include "visuals/board/board_parts.h"

namespace Quorvane {
namespace {

using namespace BoardParts;

constexpr Vector3 kFirstPeg{0.12f, -0.043f, -0.078f};
constexpr Vector3 kPegStep{0.047f, 0, 0};
constexpr Vector3 kPegScale{0.024f, 0.017f, 0.009f};
constexpr float kChargeGlow = 0.5f;
constexpr float kFeverGlow = 1.8f;

constexpr float kDemoLeadSeconds = 0.35f;
constexpr float kDemoPegSeconds = 0.25f;
// The moment the last peg lights: 0.35 + 0.25 * 9 = 2.6 seconds with ten pegs. The final glow
// fades from here to the end of the demonstration.
constexpr float kDemoFullSeconds = kDemoLeadSeconds + kDemoPegSeconds * (ChargeMeter::kPegCount - 1);
constexpr float kDemoPopGlow = 1.2f;
constexpr float kDemoFinalGlow = 0.7f;

std::string OutOfTen(int count) {
    return fmt::format("{} / {}", count, ChargeMeter::kPegCount);
}

// The pegs flicker with the fever's last second, and stay dark through its grace.
int LitPegs(const RodedSwordEffects& effects, bool fever) {
    using namespace RodedReworkRules;
    if (FeverVisible(effects, Time::Now()) && FeverEnvelope(FeverAge(effects, Time::Now())) > 0) {
        return ChargeMeter::kPegCount;
    }
    // With the envelope at zero but the fever still on, the pegs go dark rather than fall back to
    // the stored charge.
    return fever ? 0 : effects.charge;
}

std::optional<int> FeverTenths(const RodedSwordEffects& effects) {
    if (!RodedReworkRules::FeverVisible(effects, Time::Now())) {
        return std::nullopt;
    }
    // `feverUntil` includes the grace, which is taken off so that the count reaches zero before
    // it. Whole tenths serve as the key of the cached text: 4.26 seconds left gives 43, shown as
    // "4.3s".
    return RoundToInt((effects.feverUntil - Time::Now() - RodedReworkRules::FeverGrace) * 10);
}

float DemoGlow(int peg, float seconds, bool full) {
    const float litAt = kDemoLeadSeconds + kDemoPegSeconds * static_cast<float>(peg);
    // The ends are swapped so that the pop falls with time: peg 0 glows at 1.7 when it lights at
    // 0.35 seconds, at 1.1 an eighth of a second later, and at 0.5 once its pop is over.
    const float pop = InverseLerp(litAt + kDemoPegSeconds, litAt, seconds);
    const float finale = InverseLerp(RodedAnvilDisplay::TutorialChargeDemoSeconds, kDemoFullSeconds, seconds);
    // Before the last peg lights, the finale would already stand at its height, so it counts only
    // once the row is full.
    return kChargeGlow + kDemoPopGlow * pop + (full ? kDemoFinalGlow * finale : 0);
}

}  // namespace

void ChargeMeter::MakePegs() {
    if (chainPegs.front()) {
        return;
    }
    const MeshRenderer* model = board.blueGoldStyle ? board.chargePegModel.Get() : nullptr;
    // One copy serves the whole row, so the emission keyword does not touch the model's own
    // material. The differences between pegs come from PaintPeg.
    const auto material = model && model->GetMaterial() ? model->GetMaterial()->Copy() : Material::Lit();
    material->SetKeyword(kEmissionKeyword, true);
    for (std::size_t i = 0; i < chainPegs.size(); ++i) {
        MeshRenderer& peg = RodedVisualRegistration::CreatePrimitive(Primitive::Cube, &board.GetTransform());
        peg.Owner().SetName(fmt::format("Frenzy charge {}", i));
        Destroy(peg.Owner().GetComponent<Collider>());
        if (model) {
            peg.mesh = model->mesh;
        }
        peg.SetMaterial(material);
        peg.castShadows = false;
        peg.GetTransform().SetLocalPosition(kFirstPeg + kPegStep * static_cast<float>(i));
        peg.GetTransform().SetLocalScale(kPegScale);
        chainPegs[i] = &peg;
    }
}

void ChargeMeter::Show(const RodedSwordEffects& effects, bool fever) {
    ShowCount(effects.charge, FeverTenths(effects));
    const int lit = LitPegs(effects, fever);
    const float glow = fever ? kFeverGlow : kChargeGlow;
    for (int peg = 0; peg < kPegCount; ++peg) {
        PaintPeg(peg, peg < lit ? std::optional(glow) : std::nullopt, fever);
    }
}

void ChargeMeter::Darken() {
    for (int peg = 0; peg < kPegCount; ++peg) {
        PaintPeg(peg, std::nullopt, false);
    }
}

void ChargeMeter::ShowCount(int charge, std::optional<int> feverTenths) {
    const auto build = [&] {
        // A running fever takes precedence over the charge. Otherwise a charge of 7 reads "7 /
        // 10", and a full one gives way to the ready message.
        if (feverTenths) {
            return FormatFixed(*feverTenths / 10.0, 1) + "s";
        }
        return charge < kPegCount ? OutOfTen(charge) : RodedLocalization::T("fever.ready");
    };
    // The colour is left alone here, so the demonstration has to restore the one it found.
    Write(board.streakText.Get(), countText.Get(build, charge, feverTenths));
}

void ChargeMeter::PaintPeg(int peg, std::optional<float> glow, bool fever) const {
    const BoardStyle style = board.Style();
    Paint(chainPegs[static_cast<std::size_t>(peg)].Get(), glow ? style.ChargeOnColor(fever) : style.ChargeOffColor(),
          glow ? style.ChargeEmissionColor() * *glow : kBlack);
}

void ChargeMeter::BeginDemo() {
    // A second start would save the demonstration's own text as the one to restore, so it is
    // ignored while one runs.
    if (demo) {
        return;
    }
    demo = Demo{.started = Time::Now()};
    if (board.streakText) {
        demo->previousText = board.streakText->text;
        demo->previousColor = board.streakText->color;
    }
    UpdateDemo();
}

void ChargeMeter::UpdateDemo() {
    if (!demo) {
        return;
    }
    const float seconds = std::max(0.0f, Time::Now() - demo->started);
    // At 0.7 seconds, 0.35 / 0.25 gives 1.4, so two pegs are lit. Before the lead is over the sum
    // is zero or less, and long after the end it passes the peg count; the clamp holds both.
    demo->count = Clamp(FloorToInt((seconds - kDemoLeadSeconds) / kDemoPegSeconds) + 1, 0, kPegCount);
    const bool full = demo->count == kPegCount;
    Write(board.streakText.Get(), OutOfTen(demo->count),
          full ? board.Style().FullChargeTextColor() : demo->previousColor);
    for (int peg = 0; peg < kPegCount; ++peg) {
        PaintPeg(peg, peg < demo->count ? std::optional(DemoGlow(peg, seconds, full)) : std::nullopt, false);
    }
}

void ChargeMeter::EndDemo() {
    if (demo) {
        // The saved text lives in `demo`, so it is written back before the reset. The pegs then
        // stay dark until the next Show.
        Write(board.streakText.Get(), demo->previousText, demo->previousColor);
        demo.reset();
        Darken();
    }
}

}  // namespace Quorvane
