/*
 * Throws streaks, embers and light from the strike contact, and writes a word before the camera
 * after a great success. Initialize builds the emitters, line, light and text once, and has to
 * come first, because Burst, RelicBurst and Clear use them unchecked. Burst and RelicBurst then
 * only set things going: they emit particles and load a few timers, and Update runs those down
 * each frame and switches the light, line and text off as they end. Burst assigns the shared flash
 * strength while RelicBurst can only raise it.
 */
#include "visuals/feedback/impact_feedback.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/scene_object.h"
#include "engine/text/world_text.h"
#include "localization/localization.h"
#include "model/rules/element.h"
#include "widgets/outcome_colors.h"

namespace Quorvane {
namespace {

constexpr float kSparkHeight = 0.018f;
constexpr float kRingHeight = 0.025f;
constexpr int kRingParticles = 20;
constexpr float kArcSeconds = 0.12f;

constexpr Color kFlashColor{1, 0.47f, 0.1f};
constexpr float kFlashHeight = 0.098f;
constexpr float kFlashRange = 1.7f;
// Flash strength lost per second: a plain flash of 2.5 is gone in about 0.05 s, a great one of 8
// in about 0.17 s.
constexpr float kFlashFade = 48;
constexpr float kPlainFlash = 2.5f;
constexpr float kRelicFlash = 3.5f;
constexpr float kGreatFlash = 8;

// The flash is a hand's breadth from the steel, where the full figures would white it out.
constexpr float kFlashToIntensity = 0.05f;

constexpr float kCalloutBrightness = 1.3f;
constexpr std::string_view kGreatCallout = "ui.c74ae8c3fa";

// The order of the tests ranks the outcomes: a great success comes before a destroyed sword, and
// that before a plain success. Burst adds 24 or 10 embers, so a great success throws 100 particles
// and a plain one 48.
int StreakCount(const RodedStrikeResult& result) {
    if (result.outcome == RodedOutcome::GreatSuccess) {
        return 76;
    }
    if (result.destroyed) {
        return 36;
    }
    return result.outcome == RodedOutcome::Success ? 38 : 24;
}

// The colours through which a spark cools tell the outcome: gold for a success, blue for a hold, red for harm.
using Cooling = std::array<Gradient::Key, 3>;
constexpr Cooling kGoldSparks{{{0, {1, 0.96f, 0.63f}}, {0.27f, {1, 0.42f, 0.06f}}, {1, {0.6f, 0.08f, 0.005f}}}};
constexpr Cooling kBlueSparks{{{0, {0.45f, 0.7f, 1}}, {0.27f, {0.15f, 0.35f, 1}}, {1, {0.05f, 0.1f, 0.5f}}}};
constexpr Cooling kRedSparks{{{0, {1, 0.12f, 0.08f}}, {0.27f, {0.8f, 0.03f, 0.03f}}, {1, {0.3f, 0, 0}}}};

const Cooling& CoolingOf(RodedOutcome outcome) {
    if (IsSuccess(outcome)) {
        return kGoldSparks;
    }
    return outcome == RodedOutcome::Hold ? kBlueSparks : kRedSparks;
}

// The colour keys are left out because they depend on the outcome, and Burst fills them in before
// it emits.
ParticleSettings CoolingSparks(int capacity, float gravity) {
    return {.capacity = capacity,
            .gravity = gravity,
            .colorOverLife = {.alpha = {{{0, 1}, {0.45f, 0.9f}, {1, 0}}}},
            .sizeOverLife = {{{0, 1}, {0.6f, 0.65f}, {1, 0}}},
            .collision = ParticleBounce{0.25f, 0.45f, 0.25f},
            .minScreenSize = 0.001f,
            .maxScreenSize = 0.09f};
}

}  // namespace

void RodedImpactFeedback::Initialize(Workshop& owner) {
    room = &owner;
    Transform* parent = &GetTransform();
    // A copy, so that the brighter base colour does not reach the workshop's own strike sparks.
    // The three emitters and the lightning share it.
    const std::shared_ptr<Material> glow = owner.strikeSparks->GetMaterial()->Copy();
    glow->name = "Zerur spark glow (runtime)";
    glow->SetColor("_BaseColor", kWhite.Brightened(2));

    // Room for three great blows at once, at 76 streaks each, and no streak lives longer than 0.7
    // s.
    hot = &CreateParticles("Hot steel streaks", CoolingSparks(256, 0.7f), glow, parent);
    hot->settings.stretch = ParticleStretch{1.3f, 0.018f};
    hot->settings.trail = ParticleTrail{0.3f, 0.09f, 0.025f, 0.32f};
    embers = &CreateParticles("Cooling ember grains", CoolingSparks(128, 0.5f), glow, parent);
    elemental = &CreateParticles("Relic elemental burst", CoolingSparks(96, 0.12f), glow, parent);
    // Each ring particle is emitted with its element's tint, so the shared fade of colour and
    // alpha is dropped. The particles still shrink to nothing.
    elemental->settings.colorOverLife = {};

    lightning = &CreateObject("Lightning afterstrike", parent).AddComponent<LineRenderer>();
    lightning->SetMaterial(glow);
    // ShowLightning computes its points from the contact's world position, so the parent's
    // transform must not be applied to them again.
    lightning->worldSpace = true;
    lightning->SetWidths(0.014f, 0.003f);

    contactLight = &CreateObject("Zerur contact flash", parent).AddComponent<Light>();
    contactLight->color = kFlashColor;
    contactLight->range = kFlashRange;

    callout = &CreateWorldText("Great success impact callout", parent);
    callout->font = owner.interfaceFont;
    callout->fontSize = 96;
    callout->characterSize = 0.0025f;
    callout->fontStyle = FontStyle::Bold;
    callout->anchor = TextAnchor::MiddleCenter;
    // Last, because it goes through every handle set above. It leaves the light, line and word
    // switched off until the first blow.
    Clear();
}

Vector3 RodedImpactFeedback::AboveContact(float height) const {
    return room->strikeContact->Position() + kUp * height;
}

void RodedImpactFeedback::Burst(const RodedStrikeResult& result) {
    const bool great = result.outcome == RodedOutcome::GreatSuccess;
    const int streaks = StreakCount(result);
    const int grains = great ? 24 : 10;
    const Cooling& cooling = CoolingOf(result.outcome);
    // The elemental emitter is left out, since its colour comes from the relic and not from the
    // outcome.
    for (const Handle<ParticleSystem> sparks : {hot, embers}) {
        sparks->settings.colorOverLife.colors.assign(cooling.begin(), cooling.end());
    }
    for (int i = 0; i < streaks; ++i) {
        ThrowStreak(great);
    }
    for (int i = 0; i < grains; ++i) {
        ThrowEmber();
    }
    lastBurstCount = streaks + grains;

    contactLight->GetTransform().SetPosition(AboveContact(kFlashHeight));
    // This only loads the strength. The next Update turns it into intensity and switches the light
    // on.
    pulse = great ? kGreatFlash : kPlainFlash;
    // Other outcomes leave the callout alone, so a word already showing runs out its time through
    // the next blow.
    if (great) {
        calloutTime = 0;
        // Kept for the word's whole life, because UpdateCallout picks the colour from it on later
        // frames, when the start screen may be gone.
        openingCallout = room->StartScreenActive();
        callout->text = openingCallout ? Workshop::StartLabel() : RodedLocalization::T(kGreatCallout);
        // Places and shows the word at once, without waiting for the next Update.
        UpdateCallout();
    }
}

// Picks a direction round the full circle and flattens the spread to three quarters in depth: a
// speed of 4 straight along z gives 3. A great blow raises only the upper limits, so slow streaks
// stay in the mix.
void RodedImpactFeedback::ThrowStreak(bool great) {
    const float angle = random.Range(0, 2 * kPi);
    const float speed = random.Range(0.9f, great ? 4.8f : 3.3f);
    hot->Emit({.position = AboveContact(kSparkHeight),
               .velocity = Vector3{speed * std::cos(angle), random.Range(0.7f, great ? 3.8f : 2.5f),
                                   0.75f * speed * std::sin(angle)},
               .lifetime = random.Range(0.24f, 0.7f),
               .size = random.Range(0.008f, 0.021f)});
}

void RodedImpactFeedback::ThrowEmber() {
    embers->Emit({.position = AboveContact(kSparkHeight),
                  .velocity = Vector3{random.Range(-0.9f, 0.9f), random.Range(0.8f, 2.2f), random.Range(-0.7f, 0.7f)},
                  .lifetime = random.Range(0.55f, 1.2f),
                  .size = random.Range(0.009f, 0.022f),
                  .color = Color{1, 0.7f, 0.22f}});
}

void RodedImpactFeedback::RelicBurst(std::string_view relic) {
    const RodedElement element = RodedReworkRules::Element(relic);
    // Iron counts as no element here: no ring, and the light keeps its colour and strength.
    if (element == RodedElement::Iron) {
        return;
    }
    const Color color = RodedReworkRules::Tint(element).Brightened(1.6f);
    const Vector3 origin = AboveContact(kRingHeight);
    const bool flat = element == RodedElement::Water;
    // Twenty particles leave at even steps of 18 degrees. Water spreads wide and almost level, at
    // 1.3 across and 0.05 up, while the others rise at random speeds.
    for (int i = 0; i < kRingParticles; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kRingParticles;
        elemental->Emit({.position = origin,
                         .velocity = Vector3{(flat ? 1.3f : 0.45f) * std::cos(angle),
                                             flat ? 0.05f : random.Range(0.25f, 1.1f), 0.65f * std::sin(angle)},
                         .lifetime = random.Range(0.25f, 0.6f),
                         .size = element == RodedElement::Earth ? 0.045f : 0.016f,
                         .color = color});
    }
    if (element == RodedElement::Lightning) {
        ShowLightning(origin, color);
    }
    // The larger value wins, so a relic cannot dim a great flash that is still above 3.5, as it is
    // for some 0.09 s.
    pulse = std::max(pulse, kRelicFlash);
    contactLight->color = color;
}

void RodedImpactFeedback::ShowLightning(Vector3 origin, Color color) {
    lightning->points.clear();
    // Seven points run from -0.21 to 0.21 across, zigzagging between heights 0.03 and 0.13. For k
    // = 4 the offset is 0.07, 0.03, 0.
    for (int k = 0; k < 7; ++k) {
        lightning->points.push_back(origin + Vector3{static_cast<float>(k - 3) * 0.07f, k % 2 == 0 ? 0.03f : 0.13f,
                                                     static_cast<float>(k % 3 - 1) * 0.04f});
    }
    lightning->SetColors(kWhite, color);
    lightning->SetEnabled(true);
    arcLife = kArcSeconds;
}

void RodedImpactFeedback::Clear() {
    for (const Handle<ParticleSystem> particles : {hot, embers, elemental}) {
        particles->Clear();
    }
    arcLife = pulse = 0;
    // A full callout time means finished, where zero would start the word again.
    calloutTime = kCalloutSeconds;
    // Applies the cleared timers now, so nothing stays lit until the next frame.
    Update();
}

void RodedImpactFeedback::Update() {
    // The handles are empty until Initialize has set the room.
    if (!room) {
        return;
    }
    pulse = MoveTowards(pulse, 0, kFlashFade * Time::Delta());
    contactLight->intensity = pulse * kFlashToIntensity;
    contactLight->SetEnabled(pulse > 0);
    arcLife = std::max(0.0f, arcLife - Time::Delta());
    lightning->SetEnabled(arcLife > 0);
    calloutTime += Time::Delta();
    UpdateCallout();
}

// It swells in its first fifth, drifts up, and fades over its last third.
void RodedImpactFeedback::UpdateCallout() {
    const float u = calloutTime / kCalloutSeconds;
    callout->SetEnabled(u < 1);
    if (u >= 1) {
        return;
    }
    const Camera& view = *room->view;
    Transform& transform = callout->GetTransform();
    // Set anew each frame, so the word keeps its place on the screen when the camera moves.
    transform.SetPose({view.ViewportToWorld({0.49f, 0.445f + 0.025f * u, 0.45f}), view.GetTransform().Rotation()});
    // The swell peaks at 1.28 when u is 0.1 and is back to 1 at 0.2, about 0.17 s in.
    transform.SetLocalScale(Vector3::Uniform(1 + 0.28f * std::sin(kPi * std::min(5 * u, 1.0f))));
    const RodedOutcome outcome = openingCallout ? RodedOutcome::Success : RodedOutcome::GreatSuccess;
    // Alpha is capped at 1 until u reaches two thirds; at u = 0.9 it is 0.3.
    callout->color = RodedCodexOutcomeColors::Luminous(static_cast<int>(outcome))
                         .Brightened(kCalloutBrightness)
                         .WithAlpha(std::min(3 * (1 - u), 1.0f));
}

}  // namespace Quorvane
