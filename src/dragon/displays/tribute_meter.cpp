/*
 * Each frame it reads the workshop's quota and delivered amount and counts the shown number
 * towards the delivered one with a slowing curve. Present owns the count and its state, Write
 * formats and fits both texts, and ShowLamp turns the readiness into colours and light.
 */
#include "dragon/displays/tribute_meter.h"

#include "engine/core/strings/utf8.h"
#include "engine/core/time.h"
#include "engine/render/light.h"
#include "engine/text/world_text.h"
#include "model/rules/enhancement_balance.h"

namespace Quorvane {
namespace {

constexpr float kCountSeconds = 0.38f;
constexpr float kRequiredSize = 0.0085f;
constexpr float kCurrentSize = 0.012f;
constexpr float kCharactersThatFit = 12;

constexpr Color kLampLit{0.19f, 1.2f, 0.3f};
constexpr Color kLampDark{0.07f, 0.12f, 0.075f};
constexpr float kBellGlow = 0.32f;

}  // namespace

void RodedTributeMeter::Update() {
    if (const Workshop* workshop = Room()) {
        Present(workshop->Quota(), workshop->Delivered(), Time::Delta());
    }
}

void RodedTributeMeter::Present(double required, double current, float delta) {
    // The exchange stands first so that the quota is stored on every call. Work is skipped only
    // once the count has also run its full time.
    if (std::exchange(previousRequired, required) == required && current == target && elapsed >= kCountSeconds) {
        return;
    }
    if (std::exchange(target, current) != current) {
        // A drop to zero shows at once. Other changes start from the number on display, even in
        // mid-count.
        from = current == 0 ? 0 : shown;
        elapsed = 0;
    }
    elapsed = std::min(elapsed + delta, kCountSeconds);
    // The cube of the time left slows the count: from 0 to 80, half the time shows 70.
    shown = std::lerp(target, from, std::pow(1 - elapsed / kCountSeconds, 3));
    Write(*requiredText, required, kRequiredSize);
    Write(*currentText, std::nearbyint(shown), kCurrentSize);
    // Readiness compares the real amount, so the lamp may light before the count ends. A quota of
    // zero is never ready.
    ready = required > 0 && required <= current;
    ShowLamp();
}

void RodedTributeMeter::Write(WorldText& text, double amount, float fallbackSize) const {
    const RodedAuthoredTextLayout::Style* authored = typography.TryGet(&text);
    text.text = RodedEnhancementBalance::Money(amount);
    // Text over 12 characters shrinks to fit: 16 characters give 0.75 of the size.
    text.characterSize = (authored ? authored->characterSize : fallbackSize) *
                         std::min(1.0f, kCharactersThatFit / static_cast<float>(Utf8::Length(text.text)));
}

void RodedTributeMeter::ShowLamp() const {
    if (lamp) {
        lamp->Properties().SetColor("_BaseColor", ready ? kLampLit : kLampDark);
        lamp->Properties().SetColor("_EmissionColor", ready ? kLampLit : kLampDark);
    }
    if (bellLight) {
        bellLight->intensity = ready ? kBellGlow : 0;
    }
}

}  // namespace Quorvane
