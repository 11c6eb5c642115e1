/*
 * Animates the dragon's eye over time and sends the result to the modelled rig or to a painted
 * quad's material. SetReveal and Express set what is wanted from outside, while LateUpdate
 * advances the clock, fades the rage, and works out gaze, pupil and blink. Both SetReveal and
 * LateUpdate end in Apply, which joins the blink with the reveal. Initialize has to find something
 * to show first, or LateUpdate does nothing.
 */
#include "dragon/body/dragon_eye.h"

#include "dragon/dragon_tribute.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "workshop/play_gates.h"

namespace Quorvane {
namespace {

using Mood = RodedDragonMurmur::Mood;

// Rage lost per second: a roar's 1 fades to 0 in about 1.5 seconds.
constexpr float kCalmingRate = 0.65f;
constexpr float kGlanceInterval = 3.8f;
constexpr float kGlanceRate = 9;
constexpr float kPupilNarrowing = 0.022f;
constexpr float kPupilRate = 7;
constexpr float kPressureWeight = 0.65f;

constexpr float kBlinkInterval = 9.1f;
constexpr float kUnblinkingRoarSeconds = 5;
constexpr float kBlinkCloseSeconds = 0.075f;
constexpr float kBlinkOpenSeconds = 0.19f;
constexpr float kFullyRevealed = 0.99f;

constexpr int kQuadTriangles = 2;

float PressureOf(Mood mood) {
    switch (mood) {
        case Mood::Dry:
            return 0.35f;
        case Mood::Threat:
            return 0.65f;
        default:
            return 0.12f;
    }
}

std::shared_ptr<Mesh> PaintedQuad() {
    MeshData quad;
    quad.positions = {{-0.5f, -0.23f, -0.14f}, {0.5f, -0.23f, -0.14f}, {0.5f, 0.23f, -0.14f}, {-0.5f, 0.23f, -0.14f}};
    quad.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    quad.AddTriangle(0, 2, 1);
    quad.AddTriangle(0, 3, 2);
    quad.RecalculateNormals();
    return std::make_shared<Mesh>(std::move(quad), "Angular ember eye");
}

}  // namespace

void RodedDragonEye::Initialize(const RodedDragonTribute& dragon) {
    if (!dragon.eyeSurface) {
        return;
    }
    dorezoVisual = dragon.eyeSurface->Owner().GetComponentInChildren<DorezoDragonEyeVisual>(Search::IncludeInactive);
    Transform* shown = dorezoVisual ? &dorezoVisual->GetTransform() : dragon.eyeSurface->Find("Iris radial tissue");
    if (!shown) {
        return;
    }
    // Hides what the eye had been drawn with, except the rig's own parts. This must come before
    // BuildPaintedEye, which switches its renderer on again.
    for (Renderer* renderer : Owner().GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        if (!dorezoVisual || !renderer->GetTransform().IsUnder(shown)) {
            renderer->SetEnabled(false);
        }
    }
    if (!dorezoVisual) {
        BuildPaintedEye(*shown);
    }
    Apply();
}

void RodedDragonEye::BuildPaintedEye(Transform& tissue) {
    iris = Material::Create("Zerur/DragonEye", "Dragon / ember stare");
    auto& renderer = tissue.Owner().GetOrAddComponent<MeshRenderer>();
    renderer.mesh = PaintedQuad();
    renderer.materials = {iris};
    renderer.castShadows = renderer.receiveShadows = false;
    renderer.SetEnabled(true);
}

int RodedDragonEye::TriangleCount() const {
    if (dorezoVisual) {
        return dorezoVisual->TriangleCount();
    }
    return iris ? kQuadTriangles : 0;
}

// Closing shows at once, but opening waits for LateUpdate: with an aperture of 0.3, a reveal of 1
// still draws 0.3 until the aperture is worked out again.
void RodedDragonEye::SetReveal(float value) {
    reveal = Clamp01(value);
    Apply();
}

void RodedDragonEye::Express(Mood mood) {
    pressure = PressureOf(mood);
    if (mood == Mood::Roar) {
        look.rage = 1;
        // The next blink is moved to five seconds from now, whether it was due sooner or later. A
        // blink already under way runs on.
        blinkAt = age + kUnblinkingRoarSeconds;
    }
}

void RodedDragonEye::OnEnable() {
    age = glanceAt = look.rage = 0;
    blinkAt = kFirstBlinkSeconds;
    blinkAge.reset();
}

void RodedDragonEye::LateUpdate() {
    // An open menu stops the eye's own clock, so glances and blinks do not fall due during a
    // pause.
    if ((!dorezoVisual && !iris) || PlayGates::MenuOpen()) {
        return;
    }
    const float seconds = Time::Delta();
    age += seconds;
    look.rage = MoveTowards(look.rage, 0, kCalmingRate * seconds);
    Glance(seconds);
    NarrowPupil(seconds);
    aperture = reveal * (1 - Blink(seconds));
    Apply();
}

void RodedDragonEye::Glance(float seconds) {
    if (glanceAt < age) {
        glanceAt = age + kGlanceInterval;
        target = {0.005f * std::sin(1.7f * age), 0.002f * std::cos(1.13f * age)};
    }
    look.gaze = Lerp(look.gaze, target, ApproachFactor(kGlanceRate, seconds));
}

void RodedDragonEye::NarrowPupil(float seconds) {
    // The stronger of the two wins. After a roar the pressure is 0.12, weighted to 0.078, so the
    // rage governs the pupil for about 1.4 seconds before the pressure takes over.
    const float anger = Clamp01(std::max(look.rage, kPressureWeight * pressure));
    look.pupilWidth =
        Lerp(look.pupilWidth, EyeLook::kCalmPupil - kPupilNarrowing * anger, ApproachFactor(kPupilRate, seconds));
}

// Returns how far the blink has closed the lids.
float RodedDragonEye::Blink(float seconds) {
    // A blink that falls due while the eye is partly hidden waits, and starts once the reveal
    // passes 0.99. The interval counts from the start of one blink to the start of the next.
    if (age >= blinkAt && !blinkAge && reveal > kFullyRevealed) {
        blinkAge = 0;
        blinkAt = age + kBlinkInterval;
    }
    if (!blinkAge) {
        return 0;
    }
    const float time = *blinkAge += seconds;
    if (time > kBlinkCloseSeconds + kBlinkOpenSeconds) {
        blinkAge.reset();
    }
    // The smaller of a rising and a falling ramp. At 0.0375 seconds the lids are half closed, at
    // 0.075 fully, and at 0.17 half again. Past the end the value clamps to 0, so the last frame
    // leaves them open.
    return Clamp01(std::min(time / kBlinkCloseSeconds, 1 - (time - kBlinkCloseSeconds) / kBlinkOpenSeconds));
}

void RodedDragonEye::Apply() {
    look.open = std::min(aperture, reveal);
    if (dorezoVisual) {
        dorezoVisual->Apply(look);
    } else if (iris) {
        iris->SetVector("_Gaze", {look.gaze.x, look.gaze.y, 0, 0});
        iris->SetFloat("_Pupil", look.pupilWidth);
        iris->SetFloat("_Rage", look.rage);
        iris->SetFloat("_Open", look.open);
    }
}

}  // namespace Quorvane
