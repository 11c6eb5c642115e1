/*
 * Animates a relic's model from two inputs: a pulse, set to 1 when a strike lists the relic among
 * its procs, and a stored value, read again in each Update. Update fades the pulse, then drives
 * the counter and charges, the rotors and the moving part. Without a workshop no pulse comes and
 * the stored value is 0, so just the idle motion is left.
 */
#include "visuals/relics/reactive_relic_visual.h"

#include "engine/core/time.h"
#include "engine/text/world_text.h"
#include "model/run/campaign.h"
#include "sword/sword.h"
#include "visuals/board/anvil_display.h"
#include "workshop/item_slot.h"
#include "workshop/workshop.h"

namespace Quorvane {
namespace {

constexpr float kPulseFadePerSecond = 2.3f;

constexpr Vector3 kCounterPosition{0, 0.038f, -0.115f};
constexpr int kCounterFontSize = 64;
constexpr float kCounterCharacterSize = 0.007f;
constexpr Color kCounterColor{0.95f, 0.71f, 0.35f};

constexpr float kIdleDegreesPerSecond = 9;
constexpr float kPulseDegreesPerSecond = 140;

// In radians a second.
constexpr float kIdleBreathRate = 2;
constexpr float kPulseBreathRate = 12;
constexpr float kStoredBreathRate = 1.2f;

constexpr int kMostSwollenGrades = 12;
constexpr float kSwellPerGrade = 0.013f;
constexpr float kPulseSwell = 0.1f;
constexpr float kIdleBreathDepth = 0.025f;
constexpr float kFeverBreathDepth = 0.25f;

}  // namespace

void RodedReactiveRelicVisual::OnStart() {
    room = FindComponent<Workshop>();
    // Read before the room is checked, as Breathe scales from it even when there is no workshop.
    if (moving) {
        restScale = moving->LocalScale();
    }
    if (!room) {
        return;
    }
    strikeResolved = room->StrikeResolved.Subscribe([this](const RodedStrikeResult& result) { OnStrike(result); });
    const OrnakItemSlot* slot = Owner().GetComponentInParents<OrnakItemSlot>();
    onDesk = slot && !slot->shop;
    if (onDesk) {
        CreateCounter();
    }
}

void RodedReactiveRelicVisual::CreateCounter() {
    counter = &CreateWorldText("Stored effect", &GetTransform());
    counter->GetTransform().SetLocalPosition(kCounterPosition);
    if (const auto* board = FindComponent<RodedAnvilDisplay>()) {
        counter->font = board->worldFont;
        counter->SetMaterial(board->worldTextMaterial);
    }
    counter->fontSize = kCounterFontSize;
    counter->characterSize = kCounterCharacterSize;
    counter->anchor = TextAnchor::MiddleCenter;
    counter->color = kCounterColor;
}

void RodedReactiveRelicVisual::OnStrike(const RodedStrikeResult& result) {
    // Several procs of the relic in one strike count as one, and a new strike restarts the pulse
    // rather than adding to it.
    if (std::ranges::count(result.procs, relicId, &RodedProc::item) > 0) {
        pulse = 1;
    }
}

void RodedReactiveRelicVisual::Update() {
    pulse = std::max(0.0f, pulse - kPulseFadePerSecond * Time::Delta());
    const int stored = StoredValue();
    // `shown` starts empty and so differs from any number: the first pass hides the charges even
    // when 0 is stored.
    if (onDesk && shown != stored) {
        ShowStored(stored);
    }
    SpinRotors();
    if (moving) {
        Breathe(stored);
    }
}

int RodedReactiveRelicVisual::StoredValue() const {
    if (!onDesk || !room) {
        return 0;
    }
    // Comes before the sword is looked up, since this value is the campaign's and holds with an
    // empty anvil too.
    if (relicId == "grudge") {
        return room->Campaign().grudgeTickets;
    }
    const OrnakSword* sword = room->OnAnvil();
    if (!sword) {
        return 0;
    }
    if (relicId == "rage") {
        return sword->effects.heldGreatLevels;
    }
    if (relicId == "royalseal") {
        return sword->effects.royalLevels;
    }
    return relicId == "bellows" && room->InFever() ? 1 : 0;
}

void RodedReactiveRelicVisual::ShowStored(int stored) {
    shown = stored;
    if (counter) {
        // The bellows store nothing: their 1 only says that they are at work.
        counter->text = stored > 0 && relicId != "bellows" ? "+" + std::to_string(stored) : "";
    }
    for (int i = 0; i < std::ssize(charges); ++i) {
        if (charges[i]) {
            charges[i]->Owner().SetActive(i < stored);
        }
    }
}

void RodedReactiveRelicVisual::SpinRotors() const {
    float degrees = -(kIdleDegreesPerSecond + kPulseDegreesPerSecond * pulse) * Time::Delta();
    for (const Handle<Transform>& rotor : rotors) {
        if (rotor) {
            // Normalized each time so that rounding errors do not build up over many small turns.
            rotor->SetLocalRotation((rotor->LocalRotation() * Quaternion::Euler(0, 0, degrees)).Normalized());
        }
        // Flipped even when a rotor is missing, so the others keep their direction.
        degrees = -degrees;
    }
}

void RodedReactiveRelicVisual::Breathe(int stored) {
    const float rate = kIdleBreathRate + kPulseBreathRate * pulse + kStoredBreathRate * static_cast<float>(stored);
    // Adding up steps keeps the motion smooth when the rate changes, and the wrap at a full turn
    // leaves the sine unchanged.
    phase = std::fmod(phase + rate * Time::Delta(), 2 * kPi);
    if (relicId == "rage") {
        const float swell = kSwellPerGrade * static_cast<float>(std::min(stored, kMostSwollenGrades));
        // The sine is 0 at a pulse of 1 and of 0 and peaks at 0.5, so a single pulse swells and
        // settles without a jump. With 12 or more grades stored, the peak is 1 + 0.156 + 0.1 =
        // 1.256 times the rest scale.
        moving->SetLocalScale(restScale * (1 + swell + kPulseSwell * std::sin(kPi * pulse)));
    } else if (relicId == "bellows") {
        const float depth = stored > 0 ? kFeverBreathDepth : kIdleBreathDepth;
        moving->SetLocalScale(Scale(restScale, {1, 1 + depth * std::sin(phase), 1}));
    }
}

}  // namespace Quorvane
