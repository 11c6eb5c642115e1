/*
 * Runs the effects of a fever from the age of the sword's fever. RefreshClock is the gate: it
 * starts or clears the show and sets the age and amount that the rest reads. Update calls it, lets
 * flash and impact fade, then drives particles, light, camera and coils, while OnGui hands the
 * same `show` to the screen. Strikes come in through Hit, which raises flash and impact again.
 * Initialize must come first, and `tracked` must be set before Emit or CoilPoint is called.
 */
#include "visuals/feedback/fever_presentation.h"

#include "engine/audio/clip.h"
#include "engine/core/time.h"
#include "engine/render/light.h"
#include "engine/scene/scene_object.h"
#include "model/progress/achievements.h"
#include "model/rules/fever.h"
#include "sound/audio.h"
#include "sound/audio_gain.h"
#include "sword/form/sword_evolution.h"
#include "sword/sword.h"
#include "workshop/first_person.h"

namespace Quorvane {
namespace {

using RodedReworkRules::FeverColor;

constexpr int kOpeningBurst = 90;
constexpr int kStrikeBurst = 72;
constexpr int kGreatBurst = 110;
constexpr float kStreamPerSecond = 150;
constexpr int kMostStreamPerFrame = 35;

constexpr float kOpeningFlash = 0.38f;
constexpr float kStrikeFlash = 0.32f;
constexpr float kBeatFlash = 0.16f;
constexpr float kBeatsPerSecond = 5.6f;
constexpr float kFlashFade = 3.5f;
constexpr float kImpactFade = 5;

constexpr int kCoilPoints = 49;
constexpr float kDuckedAmbience = 0.3f;

// A show that starts later than this into its fever joins the sound in the middle.
constexpr float kLateStart = 0.1f;

// The light is close above the blade, which at the full figures it would white out.
constexpr float kRadianceToIntensity = 0.04f;

ParticleSettings Shrapnel(int capacity) {
    return {.capacity = capacity,
            .gravity = 0.15f,
            .colorOverLife = {.alpha = {{{0, 1}, {0.5f, 1}, {1, 0}}}},
            .sizeOverLife = {{{0, 1}, {1, 0}}},
            .maxScreenSize = 0.12f};
}

}  // namespace

void RodedFeverPresentation::Initialize(Workshop& owner) {
    room = &owner;
    strikes = owner.StrikeResolved.Subscribe([this](const RodedStrikeResult& result) { Hit(result); });
    Transform* parent = &GetTransform();
    // A copy, so that the white base colour does not reach the material of the strike sparks.
    const std::shared_ptr<Material> material = owner.strikeSparks->GetMaterial()->Copy();
    material->SetColor("_BaseColor", kWhite);

    sparks = &CreateParticles("Fever / prismatic shrapnel", Shrapnel(384), material, parent);
    sparks->settings.stretch = ParticleStretch{1.6f, 0.018f};
    motes = &CreateParticles("Fever / rising embers", Shrapnel(192), material, parent);
    for (std::size_t i = 0; i < coils.size(); ++i) {
        coils[i] = &CreateObject("Fever / orbit " + std::to_string(i), parent).AddComponent<LineRenderer>();
        coils[i]->SetMaterial(material);
        coils[i]->worldSpace = true;
        coils[i]->points.resize(kCoilPoints);
    }
    radiance = &CreateObject("Fever / rainbow room flash", parent).AddComponent<Light>();
    radiance->range = 1.65f;

    voice = &RodedAudioRegistration::AddRodedAudioSource("Fever / overdrive audio", *parent);
    voice->clip = Resources::Load<AudioClip>("Zerur/Audio/FeverOverdrive");
    voice->volume = 0.72f;
    voice->priority = 32;
    // Comes last because it touches the voice, particles, coils and light made above.
    Clear();
}

void RodedFeverPresentation::RefreshClock() {
    OrnakSword* sword = room->OnAnvil();
    if (!sword || sword->broken || room->RunComplete() || !room->player->Working() ||
        !RodedReworkRules::FeverVisible(sword->effects, Time::Now())) {
        // After Clear both are unset, so this runs once when a fever ends and not in every idle
        // frame.
        if (show.age > 0 || tracked) {
            Clear();
        }
        return;
    }
    show.age = RodedReworkRules::FeverAge(sword->effects, Time::Now());
    // The start time is copied unchanged, so an exact comparison tells a second fever on the same
    // sword from the first. The age must already be set here, as StartShow takes the sound's
    // offset and the colours from it.
    if (tracked != sword || trackedStart != sword->effects.feverStarted) {
        StartShow(*sword);
    }
    show.amount = RodedReworkRules::FeverEnvelope(show.age);
}

void RodedFeverPresentation::StartShow(OrnakSword& sword) {
    if (!room->TutorialActive() && !sword.debugSpawned) {
        RodedAchievements::Earn(RodedAchievements::kFirstFrenzy, false);
    }
    tracked = &sword;
    trackedStart = sword.effects.feverStarted;
    show.screenFlash = kOpeningFlash;
    show.impact = 1;
    emissionDebt = 0;
    beat = -1;

    // An age of 0.05 s plays from the start, and one of 2 s from two seconds in, as when a show
    // was cleared and its fever is still on.
    voice->Play(show.age > kLateStart ? show.age : 0);
    if (room->sound) {
        room->sound->DuckAmbience(sword.effects.feverUntil - Time::Now() - RodedReworkRules::FeverGrace,
                                  kDuckedAmbience);
    }
    Emit(kOpeningBurst, true);
}

void RodedFeverPresentation::Hit(const RodedStrikeResult& result) {
    // The fever may have started or ended since the last Update, so the state is brought up to
    // date before the strike is judged by it.
    RefreshClock();
    if (tracked && show.amount > 0) {
        show.impact = 1;
        show.screenFlash = std::max(show.screenFlash, kStrikeFlash);
        Emit(result.outcome == RodedOutcome::GreatSuccess ? kGreatBurst : kStrikeBurst, true);
    }
}

void RodedFeverPresentation::Emit(int count, bool burst) {
    const Vector3 origin = room->strikeContact->Position() + kUp * 0.025f;
    const Vector3 alongBlade = tracked->steel->GetTransform().Right();
    for (int i = 0; i < count; ++i) {
        const float angle = random.Range(0, 2 * kPi);
        const float speed = random.Range(0.4f, burst ? 3.6f : 1.2f);
        (i % 3 == 0 ? motes : sparks)
            ->Emit({.position = origin + alongBlade * random.Range(-0.32f, 0.32f),
                    .velocity = Vector3{speed * std::cos(angle), random.Range(0.35f, burst ? 2.8f : 1.4f),
                                        speed * std::sin(angle)},
                    .lifetime = random.Range(0.15f, 0.48f),
                    .size = random.Range(0.009f, burst ? 0.026f : 0.017f),
                    .color = FeverColor(show.age, 0.073f * static_cast<float>(i)).Brightened(1.55f)});
    }
}

void RodedFeverPresentation::Update() {
    if (!room) {
        return;
    }
    RefreshClock();
    if (!tracked) {
        return;
    }
    show.impact = MoveTowards(show.impact, 0, kImpactFade * Time::Delta());
    show.screenFlash = MoveTowards(show.screenFlash, 0, kFlashFade * Time::Delta());
    // Fading comes first, so that a beat raises the flash to at least its full 0.16. At an age of
    // 0.2 s, 0.2 * 5.6 = 1.12 makes it beat 1.
    if (const int now = FloorToInt(show.age * kBeatsPerSecond); std::exchange(beat, now) != now) {
        show.screenFlash = std::max(show.screenFlash, kBeatFlash);
    }
    // Follows the beat because in a dark gap it must wipe the flash that the beat has just raised.
    Stream();

    radiance->SetEnabled(true);
    radiance->GetTransform().SetPosition(room->strikeContact->Position() + kUp * 0.06f);
    radiance->color = FeverColor(show.age);
    // Sine and offset together leave 1.2 to 3.2, so the light flickers without going out; a full
    // impact adds 3.5, for at most 6.7 * 0.04 = 0.268 at an amount of 1.
    radiance->intensity = show.amount * (std::sin(35 * show.age) + 2.2f + 3.5f * show.impact) * kRadianceToIntensity;
    room->player->SetFeverCamera(show.amount * (0.7f + 0.6f * show.impact), show.age);
    for (int i = 0; i < std::ssize(coils); ++i) {
        WindCoil(i);
    }
}

// In the gaps of its last flickering second the show goes quite dark.
void RodedFeverPresentation::Stream() {
    if (show.amount <= 0) {
        sparks->Clear();
        motes->Clear();
        show.screenFlash = 0;
        return;
    }
    // At 60 frames a second the full stream owes 2.5 particles a frame, and the debt carries the
    // half over to the next.
    emissionDebt += kStreamPerSecond * show.amount * Time::Delta();
    const int due = FloorToInt(emissionDebt);
    emissionDebt -= static_cast<float>(due);
    // What the cap cuts off is dropped, not owed: after a frame of 0.5 s at full amount, 75 are
    // due, 35 are emitted and 40 are lost.
    Emit(std::min(due, kMostStreamPerFrame), false);
}

// Each winds twice along the blade, and the middle one turns against the others.
void RodedFeverPresentation::WindCoil(int index) {
    LineRenderer& coil = *coils[index];
    const auto k = static_cast<float>(index);
    coil.SetEnabled(show.amount > 0);
    coil.width = show.amount * (0.007f + 0.01f * show.impact);
    coil.SetColors(FeverColor(show.age, 0.25f * k).Brightened(1.6f),
                   FeverColor(show.age, 0.25f * k + 0.35f).Brightened(1.6f));
    for (int point = 0; point < kCoilPoints; ++point) {
        const float fraction = static_cast<float>(point) / (kCoilPoints - 1);
        const float radius = (0.06f + 0.035f * std::sin(kPi * fraction)) * (1 + 0.4f * show.impact);
        const float angle = 2.1f * k + 4 * kPi * fraction + show.age * (index == 1 ? -15.0f : 12.0f);
        coil.points[point] = CoilPoint(fraction, angle, radius);
    }
}

Vector3 RodedFeverPresentation::CoilPoint(float fraction, float angle, float radius) const {
    const RodedSwordEvolution& form = tracked->Evolution();
    // An active evolution has its own blade shape, so it places the point itself. Otherwise the
    // coil runs along the x axis of the steel's bounds, drawn in by 0.08 at one end and 0.04 at
    // the other.
    if (form.Active()) {
        return form.Current()->GetTransform().PointToWorld(form.BladeLocalPoint(fraction, angle, radius));
    }
    const Bounds blade = tracked->steel->LocalBounds();
    return tracked->steel->GetTransform().PointToWorld({Lerp(blade.Min().x + 0.08f, blade.Max().x - 0.04f, fraction),
                                                        blade.center.y + radius * std::sin(angle),
                                                        blade.center.z + radius * std::cos(angle)});
}

void RodedFeverPresentation::OnGui() {
    if (tracked && show.amount > 0 && Gui::IsRepaint() && !room->RunComplete()) {
        screen.Draw(show, room->interfaceFont);
    }
}

void RodedFeverPresentation::Clear() {
    // OnDisable can come before Initialize, when none of the parts exist yet.
    if (!room) {
        return;
    }
    tracked = nullptr;
    show = {};
    voice->Stop();
    sparks->Clear();
    motes->Clear();
    for (const Handle<LineRenderer> coil : coils) {
        coil->SetEnabled(false);
    }
    radiance->SetEnabled(false);
    // Update stops setting the camera once nothing is tracked, so the shake has to be taken back
    // here.
    room->player->SetFeverCamera(0, 0);
}

}  // namespace Quorvane
